#include "records/text_message_properties.h"

#include "records/flat_set.h"
#include "util/to_string_builder.h"
#include "values/arg_map.h"
#include "values/arg_map_writer.h"

namespace {

enum Key : qint16 {
    PriorityKey = 1,
    LastEditedUtcMillisKey = 2,
    TextMessageReadTimestampsKey = 3,
    IssueTypeKey = 4,
    IssueStatusKey = 5,
    IssueAssigneesKey = 6,
    DateTimeDurationKey = 7,
    RepliedToTextMessageIdKey = 8,
    UserReactionsKey = 9
};

// Not a value of the stored enumerations: a missing key falls back with a log line.
constexpr qint8 kMissingEnumValue = -1;

} // namespace

QByteArray TextMessageProperties::toByteArray() const
{
    const QByteArray readTimestamps = m_textMessageReadTimestamps.toByteArray();
    const QByteArray dateTimeDuration = m_dateTimeDuration.toByteArray();
    const QByteArray userReactions = m_userReactions.toByteArray();
    // Each value is its tag and bytes; lists and byte arrays add a 4-byte length.
    ArgMapWriter map(9, 3 * 2 + 2 * 9 + 5 + 8 * m_issueAssignees.size() + 3 * 5 +
                            readTimestamps.size() + dateTimeDuration.size() + userReactions.size());
    map.setInt8(PriorityKey, qint8(m_priority.toInt()));
    map.setInt64(LastEditedUtcMillisKey, m_lastEditedUtcMillis);
    map.setByteArray(TextMessageReadTimestampsKey, readTimestamps);
    map.setInt8(IssueTypeKey, qint8(m_issueType.toInt()));
    map.setInt8(IssueStatusKey, qint8(m_issueStatus.toInt()));
    map.setInt64List(IssueAssigneesKey, m_issueAssignees);
    map.setByteArray(DateTimeDurationKey, dateTimeDuration);
    map.setInt64(RepliedToTextMessageIdKey, m_repliedToTextMessageId);
    map.setByteArray(UserReactionsKey, userReactions);
    return map.toByteArray();
}

TextMessageProperties TextMessageProperties::fromByteArray(const QByteArray &data)
{
    TextMessageProperties p;
    ArgMap map;
    if (!ArgMap::fromByteArray(data, &map)) {
        return p;
    }
    p.m_priority = TextMessagePriority::fromInt(map.getInt8(PriorityKey, kMissingEnumValue));
    p.m_lastEditedUtcMillis = map.getInt64(LastEditedUtcMillisKey, 0);
    p.m_textMessageReadTimestamps = TextMessageReadTimestamps::fromByteArray(
        map.getByteArray(TextMessageReadTimestampsKey, QByteArray()));
    p.m_issueType = IssueType::fromInt(map.getInt8(IssueTypeKey, kMissingEnumValue));
    p.m_issueStatus = IssueStatus::fromInt(map.getInt8(IssueStatusKey, kMissingEnumValue));
    p.m_issueAssignees = FlatSet<qint64>(map.getInt64List(IssueAssigneesKey, {})).values();
    p.m_dateTimeDuration =
        DateTimeDuration::fromByteArray(map.getByteArray(DateTimeDurationKey, QByteArray()));
    p.m_repliedToTextMessageId = map.getInt64(RepliedToTextMessageIdKey, -1);
    p.m_userReactions =
        TextMessageUserReactions::fromByteArray(map.getByteArray(UserReactionsKey, QByteArray()));
    return p;
}

TextMessageReadTimestamps
TextMessageProperties::textMessageReadTimestampsFromByteArray(const QByteArray &data)
{
    ArgMap map;
    if (!ArgMap::fromByteArray(data, &map)) {
        return TextMessageReadTimestamps();
    }
    return TextMessageReadTimestamps::fromByteArray(
        map.getByteArray(TextMessageReadTimestampsKey, QByteArray()));
}

QString TextMessageProperties::toString() const
{
    ToStringBuilder builder(QStringLiteral("TextMessageProperties"));
    builder.add(QStringLiteral("m_priority.name()"), m_priority.name());
    builder.add(QStringLiteral("m_lastEditedUtcMillis"), m_lastEditedUtcMillis);
    builder.add(QStringLiteral("m_textMessageReadTimestamps.toString()"),
                m_textMessageReadTimestamps.toString());
    builder.add(QStringLiteral("m_issueType.name()"), m_issueType.name());
    builder.add(QStringLiteral("m_issueStatus.name()"), m_issueStatus.name());
    builder.add(QStringLiteral("m_issueAssignees"), m_issueAssignees);
    builder.add(QStringLiteral("m_dateTimeDuration.toDebugString()"),
                m_dateTimeDuration.toDebugString());
    builder.add(QStringLiteral("m_repliedToTextMessageId"), m_repliedToTextMessageId);
    return builder.toString();
}
