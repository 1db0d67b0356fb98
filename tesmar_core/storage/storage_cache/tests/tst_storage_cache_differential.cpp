/*
 * Runs random writes through a StorageCache and, after each one, puts the same long list of
 * questions to the cache and to the StorageImpl beneath it; the two lists of answers must match
 * string for string. RandomWriter turns a seed into a repeatable sequence of writes and interludes
 * (a commit, a clear or a restart), answers() asks the questions through the DAOs, and the text()
 * overloads make the results comparable. The store is reached through a raw pointer tied to the
 * current cache, so both are replaced together on a restart. Users and rooms are inserted before
 * the memberships that refer to them.
 */
#include "log_capture.h"
#include "storage_cache.h"
#include "storage_test_support.h"

#include "dao/attachment_dao.h"
#include "dao/attachment_download_task_dao.h"
#include "dao/attachment_upload_task_dao.h"
#include "dao/room_dao.h"
#include "dao/server_property_dao.h"
#include "dao/text_message_dao.h"
#include "dao/user_dao.h"
#include "dao/user_picture_dao.h"
#include "dao/user_to_room_relation_dao.h"

#include <QRandomGenerator>

#include <functional>

using namespace storage_test;
using test_support::LogCapture;

namespace {

// Random user ids run from 1 to this value. The id ranges are kept small so that independent draws
// often hit the same rows; answers() also asks about the id just past the end, which is never
// written.
constexpr qint64 UserIds = 8;
// Rooms have the ids 11 to 15, a range that does not overlap the user ids. The populating loop in
// the test derives the number 1 from this constant, so changing it also changes when the rooms are
// inserted.
constexpr qint64 FirstRoomId = 11;
constexpr qint64 LastRoomId = 15;
constexpr qint64 TextMessageIds = 40;
constexpr qint64 AttachmentIds = 30;
// Ten names for eight users: the populated start takes the first eight by index, so the list must
// not become shorter than UserIds. Two entries differ only in case, which makes lookups by name
// tell whether the cache and the table treat case alike.
const QStringList kNames = {QStringLiteral("ann"), QStringLiteral("Ann"), QStringLiteral("bo"),
                            QStringLiteral("cy"),  QStringLiteral("dee"), QStringLiteral("eve"),
                            QStringLiteral("fay"), QStringLiteral("gus"), QStringLiteral("hal"),
                            QStringLiteral("ivy")};
// The sizes are chosen around the id ranges: 50 is above both the 40 message ids and the 30
// attachment ids, so no room can hold more rows than that, while 1 and 3 are small enough to
// divide them.
const QList<int> kPageSizes = {0, 1, 3, 50};
// The random property write picks an index below 2, so a third type added here would be queried by
// answers() but not written until that bound is raised too.
const QList<ServerPropertyType> kPropertyTypes = {ServerPropertyType::TesmarServerId,
                                                  ServerPropertyType::SmtpServerOptions};

// Checksums and picture data are arbitrary bytes; in hex they stay printable in a failure message
// and a difference in any byte remains visible.
QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QString text(const User &user)
{
    // A missing user becomes the word null, so a row that one side finds and the other does not
    // shows up as a difference. The fields are listed one by one, so a field left out here is not
    // compared.
    return user.isNull() ? QStringLiteral("null")
                         : QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                               .arg(user.userId())
                               .arg(user.userName(), user.passwordHash())
                               .arg(user.status().toInt())
                               .arg(user.isAdmin())
                               .arg(user.properties().emailAddress())
                               .arg(user.createdUtcMillis())
                               .arg(user.lastModifiedUtcMillis());
}

QString text(const Room &room)
{
    return room.isNull() ? QStringLiteral("null")
                         : QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(room.roomId())
                               .arg(room.roomType().toInt())
                               .arg(room.roomName())
                               .arg(room.createdUtcMillis())
                               .arg(room.lastModifiedUtcMillis());
}

QString text(const UserToRoomRelation &relation)
{
    // The writes below change the moderator flag only.
    return relation.isNull() ? QStringLiteral("null")
                             : QStringLiteral("%1 %2 %3")
                                   .arg(relation.userId())
                                   .arg(relation.roomId())
                                   .arg(relation.properties().isModerator());
}

QString text(const UserPicture &picture)
{
    return picture.isNull() ? QStringLiteral("null")
                            : QStringLiteral("%1 %2 %3 %4")
                                  .arg(picture.userId())
                                  .arg(hex(picture.imageData()))
                                  .arg(picture.createdUtcMillis())
                                  .arg(picture.lastModifiedUtcMillis());
}

// The ids 3, 5 and 9 give "3,5,9". An empty set gives an empty string, which stays distinct from
// the "null" of a null record.
QString text(const FlatSet<qint64> &ids)
{
    QStringList texts;
    for (qint64 id : ids)
        texts.append(QString::number(id));
    return texts.join(QLatin1Char(','));
}

QString text(const EntityIdToLastModifiedMap &map)
{
    return map.toString();
}

QString text(const TextMessage &textMessage)
{
    return textMessage.toString();
}

QString text(const Attachment &attachment)
{
    return attachment.toString();
}

QString text(const AttachmentUploadTask &task)
{
    return task.toString();
}

QString text(const AttachmentDownloadTask &task)
{
    return task.toString();
}

QString text(const ServerProperty &property)
{
    return property.toString();
}

// Rooms 11 and 13 with the ids 3, 5 and 8 could read "11:3,5 13:8". QMap iterates in key order, so
// equal maps give equal texts however they were filled.
QString text(const QMap<qint64, FlatSet<qint64>> &idsByKey)
{
    QStringList texts;
    for (auto it = idsByKey.cbegin(); it != idsByKey.cend(); ++it)
        texts.append(QString::number(it.key()) + QLatin1Char(':') + text(it.value()));
    return texts.join(QLatin1Char(' '));
}

// Keeps a null summary apart from one without unread messages: the first is "null", the second
// still starts with the user id.
QString text(const UnreadTextMessagesSummary &summary)
{
    return summary.isNull() ? QStringLiteral("null")
                            : QString::number(summary.userId()) + QLatin1Char(' ') +
                                  text(summary.unreadTextMessageIdsByRoomId());
}

// Example: room 11 with top-level messages 1 and 4, where 2 and 3 answer 1, starts with "11 top
// 1,4 discussions 1:2,3 times", followed by entries such as "1@500" for message 1 created at 500.
QString text(const DiscussionChart &chart)
{
    QStringList times;
    for (auto it = chart.createdUtcMillisByTextMessageId().cbegin();
         it != chart.createdUtcMillisByTextMessageId().cend(); ++it)
        times.append(QStringLiteral("%1@%2").arg(it.key()).arg(it.value()));
    return chart.isNull() ? QStringLiteral("null")
                          : QStringLiteral("%1 top %2 discussions %3 times %4")
                                .arg(chart.roomId())
                                .arg(text(chart.topLevelTextMessageIds()),
                                     text(chart.discussionTextMessageIdsByParentId()),
                                     times.join(QLatin1Char(',')));
}

QString text(const IssueChart &chart)
{
    // Statuses are re-keyed by their integer value so that the map overload of text() can be
    // reused and the groups come out sorted by that number, whatever order the chart iterates in.
    QMap<qint64, FlatSet<qint64>> idsByStatus;
    for (auto it = chart.textMessageIdsByIssueStatus().cbegin();
         it != chart.textMessageIdsByIssueStatus().cend(); ++it)
        idsByStatus.insert(it.key().toInt(), it.value());
    return QStringLiteral("%1 rooms %2 creators %3 assignees %4")
        .arg(text(idsByStatus), text(chart.roomIds()), text(chart.creatorUserIds()),
             text(chart.assigneeUserIds()));
}

// Catches the lists of records for which no overload above is an exact match. It has to stay below
// those overloads, because the call for each record finds them by ordinary lookup from this point.
// An empty list gives "{}", and the order of the records counts in the comparison.
template <typename Records> QString text(const Records &records)
{
    QStringList texts;
    for (const auto &record : records)
        texts.append(text(record));
    return QLatin1Char('{') + texts.join(QStringLiteral("; ")) + QLatin1Char('}');
}

// Issue queries a client might make: everything, some rooms, one status, one creator.
QList<IssueFilter> issueFilters()
{
    return {IssueFilter(), IssueFilter({}, {11, 13}, {}, {}, {}, {}, false),
            IssueFilter({}, {}, {}, {}, {IssueStatus::InProgress}, {}, false),
            IssueFilter({2}, {}, {}, {}, {}, {}, true)};
}

// Every answer compared, each as "question=answer".
QStringList answers(Storage *storage)
{
    // The test compares two of these lists by index, so the questions asked, and their order, must
    // not depend on the answers or on which storage is passed in. Looping over fixed id ranges
    // instead of over returned rows ensures that.
    QStringList result;
    const auto add = [&result](const QString &question, const QString &answer) {
        result.append(question + QLatin1Char('=') + answer);
    };
    UserDao *users = storage->userDao();
    UserPictureDao *pictures = storage->userPictureDao();
    RoomDao *rooms = storage->roomDao();
    UserToRoomRelationDao *relations = storage->userToRoomRelationDao();
    TextMessageDao *messages = storage->textMessageDao();
    AttachmentDao *attachments = storage->attachmentDao();

    add(QStringLiteral("users"), text(users->selectAllUsers()));
    add(QStringLiteral("admins"), text(users->selectUsersByAdminRole(true)));
    add(QStringLiteral("non-admins"), text(users->selectUsersByAdminRole(false)));
    for (const QString &name : kNames)
        add(QStringLiteral("user named ") + name, text(users->findUserByUserName(name)));
    QList<qint64> allUserIds;
    // Goes one past the last user id: user 9 is never written, so the answers for an absent user
    // are compared too.
    for (qint64 userId = 1; userId <= UserIds + 1; ++userId) {
        allUserIds.append(userId);
        const QString id = QString::number(userId);
        // Spreads the users over the five rooms to ask for one membership per user: user 1 is
        // paired with room 12, user 4 with room 15 and user 5 with room 11 again. The pair may or
        // may not exist.
        const qint64 roomId = FirstRoomId + userId % (LastRoomId - FirstRoomId + 1);
        add(QStringLiteral("user ") + id, text(users->findUserByUserId(userId)));
        add(QStringLiteral("memberships of user ") + id,
            text(relations->selectUserToRoomRelationsByUserId(userId)));
        add(QStringLiteral("mutual rooms ") + id, text(relations->userIdsByMutualRooms(userId)));
        add(QStringLiteral("membership %1 %2").arg(userId).arg(roomId),
            text(relations->findUserToRoomRelationByUserIdAndRoomId(userId, roomId)));
    }
    for (qint64 userId : {1, 4, 8}) {
        const QString id = QString::number(userId);
        add(QStringLiteral("picture ") + id, text(pictures->findUserPictureByUserId(userId)));
        add(QStringLiteral("picture time ") + id,
            QString::number(pictures->userPictureLastModifiedUtcMillisByUserId(userId)));
    }
    for (qint64 userId = 1; userId <= UserIds + 1; ++userId)
        add(QStringLiteral("unread of user %1").arg(userId),
            text(messages->unreadTextMessagesSummaryByUserId(userId)));
    QList<qint64> allTextMessageIds;
    for (qint64 textMessageId = 1; textMessageId <= TextMessageIds + 1; ++textMessageId) {
        allTextMessageIds.append(textMessageId);
        // Single lookups are sampled, here the ids 7, 14, 21, 28 and 35, to keep a step
        // affordable; the bulk select after the loop covers the whole range, including the absent
        // id 41.
        if (textMessageId % 7 == 0)
            add(QStringLiteral("message %1").arg(textMessageId),
                text(messages->findTextMessageByTextMessageId(textMessageId)));
        if (textMessageId % 5 == 0)
            add(QStringLiteral("attachments of message %1").arg(textMessageId),
                text(attachments->selectAttachmentsByTextMessageId(textMessageId)));
    }
    add(QStringLiteral("messages"),
        text(messages->selectTextMessagesByTextMessageIds(FlatSet<qint64>(allTextMessageIds))));
    QList<qint64> allAttachmentIds;
    for (qint64 attachmentId = 1; attachmentId <= AttachmentIds + 1; ++attachmentId)
        allAttachmentIds.append(attachmentId);
    add(QStringLiteral("attachments"),
        text(attachments->selectAttachmentsByAttachmentIds(FlatSet<qint64>(allAttachmentIds))));
    add(QStringLiteral("attachment 4"), text(attachments->findAttachmentByAttachmentId(4)));
    for (const IssueFilter &filter : issueFilters())
        add(QStringLiteral("issue chart"), text(messages->issueChart(filter)));
    add(QStringLiteral("uploads"),
        text(storage->attachmentUploadTaskDao()->selectAllAttachmentUploadTasks()));
    add(QStringLiteral("downloads"),
        text(storage->attachmentDownloadTaskDao()->selectAllAttachmentDownloadTasks()));
    add(QStringLiteral("upload of 3"),
        text(storage->attachmentUploadTaskDao()->findAttachmentUploadTaskByAttachmentId(3)));
    add(QStringLiteral("download of 3"),
        text(storage->attachmentDownloadTaskDao()->findAttachmentDownloadTaskByAttachmentId(3)));
    for (const ServerPropertyType &type : kPropertyTypes)
        add(QStringLiteral("property %1").arg(type.toInt()),
            text(storage->serverPropertyDao()->findServerPropertyByServerPropertyType(type)));
    // The set includes user 9, who never has a picture, and any user whose picture is missing at
    // this step.
    add(QStringLiteral("pictures checksum"),
        hex(pictures->usersPicturesChecksumByUsersIds(FlatSet<qint64>(allUserIds))));
    add(QStringLiteral("pictures checksum 2,5"),
        hex(pictures->usersPicturesChecksumByUsersIds({2, 5})));
    add(QStringLiteral("picture count"), QString::number(pictures->userPictureCount()));
    add(QStringLiteral("rooms"), text(rooms->selectAllRooms()));
    add(QStringLiteral("memberships"), text(relations->selectAllUserToRoomRelations()));
    // Room 99 is outside the range of rooms written, so the query mixes rooms that may exist with
    // one that never does.
    add(QStringLiteral("memberships of rooms 11,13,99"),
        text(relations->selectUserToRoomRelationsByRoomIds({11, 13, 99})));
    // Room 16 is never written and stands for an unknown room in the questions below.
    for (qint64 roomId = FirstRoomId; roomId <= LastRoomId + 1; ++roomId) {
        const QString id = QString::number(roomId);
        add(QStringLiteral("room ") + id, text(rooms->findRoomByRoomId(roomId)));
        add(QStringLiteral("memberships of room ") + id,
            text(relations->selectUserToRoomRelationsByRoomId(roomId)));
        add(QStringLiteral("message times ") + id,
            text(messages->textMessageIdToLastModifiedMap(roomId)));
        // The range cuts through the ids 1 to 40 on both sides, so a map kept for the whole room
        // cannot be returned unfiltered without showing a difference as soon as the room has
        // messages outside it.
        add(QStringLiteral("message times 5..20 ") + id,
            text(messages->textMessageIdToLastModifiedMap(roomId, EntityIdRange(5, 20))));
        add(QStringLiteral("discussions ") + id, text(messages->discussionChartByRoomId(roomId)));
        add(QStringLiteral("authors ") + id,
            text(messages->selectUserIdsWhoCreatedTextMessagesInRoom(roomId)));
        add(QStringLiteral("attachment times ") + id,
            text(attachments->attachmentIdToLastModifiedMap(roomId)));
        add(QStringLiteral("attachment times 3..9 ") + id,
            text(attachments->attachmentIdToLastModifiedMap(roomId, EntityIdRange(3, 9))));
        // Checksums are asked for the same room under several page sizes in a row, so an answer
        // remembered for one size and returned for another would be noticed where the two differ.
        for (int pageSize : kPageSizes) {
            const QString key = id + QLatin1Char('/') + QString::number(pageSize);
            add(QStringLiteral("message checksums ") + key,
                hex(messages->textMessageSummaryChecksums(roomId, pageSize)));
            add(QStringLiteral("attachment checksums ") + key,
                hex(attachments->attachmentSummaryChecksums(roomId, pageSize)));
        }
    }
    return result;
}

// Random writes of every kind, many of them refused by a constraint.
class RandomWriter
{
public:
    // The seed alone fixes the sequence of draws, so a failing row can be repeated by running the
    // same seed again.
    explicit RandomWriter(quint32 seed)
        : m_random(seed)
    {
    }

    // Runs one write and returns its description.
    QString write(Storage *storage)
    {
        // The width of a band of kinds is its weight: 0 to 11 write a user, which makes 12 chances
        // in 115, while 14 kinds insert messages. When a band is added or resized, the limits
        // after it and this bound have to move along.
        const int kind = int(m_random.bounded(115));
        // These values are drawn for every write, even when the chosen kind ignores them. Adding,
        // removing or reordering a draw shifts everything that follows for a given seed, and with
        // it the number of refusals and restarts the test checks at its end.
        const qint64 userId = 1 + m_random.bounded(UserIds);
        const qint64 roomId = FirstRoomId + m_random.bounded(LastRoomId - FirstRoomId + 1);
        const qint64 textMessageId = 1 + m_random.bounded(TextMessageIds);
        const qint64 attachmentId = 1 + m_random.bounded(AttachmentIds);
        const qint64 time = m_random.bounded(100000);
        if (kind < 12) {
            // The name is drawn independently of the user id, so it may already belong to another
            // user or rename this one.
            const QString name = kNames.at(int(m_random.bounded(kNames.size())));
            User user = testUser(userId, name, m_random.bounded(2) == 1);
            // Rebuilds the test user to put the random time in as last modification time, so that
            // replacing a user normally changes a value the answers show.
            user = User(userId, name, user.passwordHash(), UserStatus::Active, user.isAdmin(),
                        user.properties(), user.createdUtcMillis(), time);
            storage->userDao()->insertOrReplaceUser(user);
            return QStringLiteral("user %1 named %2").arg(userId).arg(name);
        }
        if (kind < 16) {
            storage->userDao()->deleteUserByUserId(userId);
            return QStringLiteral("delete user %1").arg(userId);
        }
        if (kind < 21) {
            // The image is the time in decimal digits, so a time of 4711 stores the bytes "4711".
            // Image and modification time change together, which lets a stale picture, time or
            // checksum be seen.
            storage->userPictureDao()->insertOrReplaceUserPicture(
                UserPicture(userId, QByteArray::number(time), UserPictureProperties(), 1, time));
            return QStringLiteral("picture of %1").arg(userId);
        }
        if (kind < 23) {
            storage->userPictureDao()->deleteUserPictureByUserId(userId);
            return QStringLiteral("delete picture of %1").arg(userId);
        }
        if (kind < 29) {
            storage->roomDao()->insertOrReplaceRoom(
                testRoom(roomId, QStringLiteral("room %1").arg(time)));
            return QStringLiteral("room %1").arg(roomId);
        }
        if (kind < 31) {
            storage->roomDao()->deleteRoomByRoomId(roomId);
            return QStringLiteral("delete room %1").arg(roomId);
        }
        if (kind < 41) {
            storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
                testRelation(userId, roomId, m_random.bounded(2) == 1));
            return QStringLiteral("membership %1 %2").arg(userId).arg(roomId);
        }
        if (kind < 49) {
            storage->userToRoomRelationDao()->deleteUserToRoomRelationByUserIdAndRoomId(userId,
                                                                                        roomId);
            return QStringLiteral("delete membership %1 %2").arg(userId).arg(roomId);
        }
        if (kind < 63) {
            storage->textMessageDao()->insertTextMessage(
                message(textMessageId, userId, roomId, time));
            return QStringLiteral("message %1 in %2").arg(textMessageId).arg(roomId);
        }
        if (kind < 70) {
            // The id may have no row, and the author, room and parent are drawn afresh, so an
            // update can move a message from one room to another. Answers about both rooms are
            // then affected, not just those about the new one.
            storage->textMessageDao()->updateTextMessage(
                message(textMessageId, userId, roomId, time));
            return QStringLiteral("update message %1 into %2").arg(textMessageId).arg(roomId);
        }
        if (kind < 74) {
            storage->textMessageDao()->deleteTextMessageByTextMessageId(textMessageId);
            return QStringLiteral("delete message %1").arg(textMessageId);
        }
        if (kind < 84) {
            storage->attachmentDao()->insertAttachment(
                attachment(attachmentId, textMessageId, roomId, time));
            return QStringLiteral("attachment %1 in %2").arg(attachmentId).arg(roomId);
        }
        if (kind < 90) {
            // As with messages, the update may move the attachment to another message and room.
            // The two ids are drawn independently, so the message need not be in the given room.
            storage->attachmentDao()->updateAttachment(
                attachment(attachmentId, textMessageId, roomId, time));
            return QStringLiteral("update attachment %1 into %2").arg(attachmentId).arg(roomId);
        }
        if (kind < 94) {
            storage->attachmentDao()->deleteAttachmentByAttachmentId(attachmentId);
            return QStringLiteral("delete attachment %1").arg(attachmentId);
        }
        // Has to come before the switch: once the kinds from 100 up have left here, 94 to 99
        // remain and the default below stands for 99 alone.
        if (kind >= 100)
            return readStateOrTaskOrPropertyWrite(storage, kind, userId, roomId, attachmentId,
                                                  time);
        switch (kind) {
        case 94:
            storage->textMessageDao()->deleteTextMessagesByRoomId(roomId);
            return QStringLiteral("delete messages of room %1").arg(roomId);
        case 95:
            storage->textMessageDao()->deleteTextMessagesByUserId(userId);
            return QStringLiteral("delete messages of user %1").arg(userId);
        case 96:
            // The range may reach beyond the highest message id, for example 38 to 43, so it can
            // cover ids without rows as well as messages that belong to other rooms.
            storage->textMessageDao()->deleteTextMessagesByRoomIdAndTextMessageIdRange(
                roomId, EntityIdRange(textMessageId, textMessageId + 5));
            return QStringLiteral("delete messages %1.. of room %2").arg(textMessageId).arg(roomId);
        case 97:
            storage->attachmentDao()->deleteAttachmentsByRoomId(roomId);
            return QStringLiteral("delete attachments of room %1").arg(roomId);
        case 98:
            storage->attachmentDao()->deleteAttachmentsByTextMessageId(textMessageId);
            return QStringLiteral("delete attachments of message %1").arg(textMessageId);
        default:
            storage->attachmentDao()->deleteAttachmentsByUserId(userId);
            return QStringLiteral("delete attachments of user %1").arg(userId);
        }
    }

    // Another pass of the event loop, a cleared cache or a restart between two writes.
    int interlude() { return int(m_random.bounded(30)); }

private:
    // Takes the kinds 100 to 114 together with the values write() has already drawn, so that it
    // adds draws only where a kind needs more of them.
    QString readStateOrTaskOrPropertyWrite(Storage *storage, int kind, qint64 userId, qint64 roomId,
                                           qint64 attachmentId, qint64 time)
    {
        if (kind < 104) {
            // The three draws may coincide, and an id may have no message. A braced list is
            // evaluated from left to right, so the same seed gives the same ids.
            const FlatSet<qint64> ids = {1 + m_random.bounded(TextMessageIds),
                                         1 + m_random.bounded(TextMessageIds),
                                         1 + m_random.bounded(TextMessageIds)};
            storage->textMessageDao()->setTextMessageReadTimestampsByTextMessageIds(ids, userId,
                                                                                    time);
            return QStringLiteral("user %1 read %2").arg(userId).arg(text(ids));
        }
        if (kind < 106) {
            storage->textMessageDao()->setReadTimestampsForUnreadTextMessagesInRoom(roomId, userId,
                                                                                    time);
            return QStringLiteral("user %1 read room %2").arg(userId).arg(roomId);
        }
        // Just a string stored in the task, varied by the time so that replacing a task changes
        // its text; no file is opened here.
        const QString path = QStringLiteral("/files/%1").arg(time);
        switch (kind) {
        case 106:
        case 107:
            storage->attachmentUploadTaskDao()->insertOrReplaceAttachmentUploadTask(
                AttachmentUploadTask(attachmentId, path, AttachmentUploadTaskState::Active));
            return QStringLiteral("upload of %1").arg(attachmentId);
        case 108:
            storage->attachmentUploadTaskDao()->deleteAttachmentUploadTaskByAttachmentId(
                attachmentId);
            return QStringLiteral("delete upload of %1").arg(attachmentId);
        case 109:
        case 110:
            storage->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(
                AttachmentDownloadTask(attachmentId, path, AttachmentDownloadTaskState::Paused));
            return QStringLiteral("download of %1").arg(attachmentId);
        case 111:
            storage->attachmentDownloadTaskDao()->deleteAttachmentDownloadTaskByAttachmentId(
                attachmentId);
            return QStringLiteral("delete download of %1").arg(attachmentId);
        // Reached by 112 to 114, since write() draws kinds below 115 and the cases above take 106
        // to 111.
        default: {
            const ServerPropertyType type = kPropertyTypes.at(int(m_random.bounded(2)));
            storage->serverPropertyDao()->insertOrReplaceServerProperty(
                ServerProperty::fromTypeAndData(type, QByteArray::number(time)));
            return QStringLiteral("property %1").arg(type.toInt());
        }
        }
    }

    // Replies to other messages (of any room, or none), issues and meetings, read by some.
    TextMessage message(qint64 textMessageId, qint64 userId, qint64 roomId, qint64 time)
    {
        const TextMessage base = testTextMessage(textMessageId, userId, roomId);
        // One message in three gets a parent, drawn from the whole id range without looking at the
        // tables, so it may be missing, in another room or the message itself. The others get 0.
        const qint64 parentTextMessageId =
            m_random.bounded(3) == 0 ? 1 + m_random.bounded(TextMessageIds) : 0;
        const TextMessageType type =
            QList<TextMessageType>{TextMessageType::Regular, TextMessageType::Issue,
                                   TextMessageType::Meeting}[int(m_random.bounded(3))];
        TextMessageProperties properties;
        // A user has one chance in three of having read the message, the author included. The
        // bound must not pass the known user ids if the unread summaries are to reflect these
        // timestamps.
        for (qint64 readerId = 1; readerId <= UserIds; ++readerId) {
            if (m_random.bounded(3) == 0)
                properties.mutableTextMessageReadTimestamps().setReadTimestamp(readerId, time);
        }
        // The status is set on regular messages and meetings too, so an issue chart that took the
        // status without looking at the type would count too many.
        properties.setIssueStatus(m_random.bounded(2) == 0 ? IssueStatus::InProgress
                                                           : IssueStatus::Done);
        return TextMessage(textMessageId, userId, roomId, parentTextMessageId, type,
                           base.textMarkupType(), base.text(), properties, base.createdUtcMillis(),
                           time);
    }

    static Attachment attachment(qint64 attachmentId, qint64 textMessageId, qint64 roomId,
                                 qint64 time)
    {
        // The base supplies the fields that do not vary here; only the modification time is
        // replaced. No random draw is made, which is why this helper can be static while message()
        // cannot.
        const Attachment base = testAttachment(attachmentId, textMessageId, roomId);
        return Attachment(attachmentId, textMessageId, roomId, base.attachmentState(),
                          base.fileName(), base.fileSize(), base.fileChecksum(), base.properties(),
                          base.createdUtcMillis(), time);
    }

    // One generator serves the writes and the interludes, so the two have to be called in a fixed
    // alternation for a seed to reproduce a run.
    QRandomGenerator m_random;
};

} // namespace

class TestStorageCacheDifferential : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test of the same name by its _data suffix and runs that test
    // once per row, each time with a database of its own.
    void cachedAnswersEqualTheTables_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u})
            QTest::addRow("seed %u", seed) << seed;
    }

    void cachedAnswersEqualTheTables()
    {
        QFETCH(quint32, seed);
        TestDatabase database;
        // Ownership of the store passes to create(), and the raw pointer is kept to question the
        // tables without the cache. It must not be used once the cache it came with is destroyed.
        const auto open = [&database] {
            auto *store = new StorageImpl(database.path());
            return std::pair(std::unique_ptr<StorageCache>(
                                 StorageCache::create(std::unique_ptr<Storage>(store), nullptr)),
                             store);
        };
        auto [cache, store] = open();
        // A populated start, so that most writes meet rows.
        for (qint64 userId = 1; userId <= UserIds; ++userId) {
            cache->userDao()->insertOrReplaceUser(testUser(userId, kNames.at(userId - 1)));
            for (qint64 roomId = FirstRoomId; roomId <= LastRoomId; ++roomId) {
                // The condition means user 1, since 11 - 10 is 1: the rooms are inserted once,
                // during the first pass, and each of them just before the first membership that
                // could refer to it.
                if (userId == FirstRoomId - 10)
                    cache->roomDao()->insertOrReplaceRoom(testRoom(roomId, QStringLiteral("r")));
                // Gives a user one or two of the five rooms: user 1 joins 11 and 14, user 2 only
                // 13. Mutual rooms therefore exist from the start, but not between all users.
                if ((userId + roomId) % 3 == 0)
                    cache->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
                        testRelation(userId, roomId));
            }
        }
        RandomWriter writer(seed);
        LogCapture capture;
        int refused = 0;
        int restarts = 0;
        for (int step = 1; step <= 150; ++step) {
            QString description;
            // A refused write is an expected outcome and not a failure. The comparison below still
            // runs after it, so a cache that kept a change the table rejected is caught.
            try {
                description = writer.write(cache.get());
            } catch (const StorageException &) {
                ++refused;
                description = QStringLiteral("refused write");
            }
            // Values 0 to 2 of 30 act, so about one step in ten is followed by a commit, a clear
            // or a restart; in the others the next write follows without any of these.
            switch (writer.interlude()) {
            case 0:
                QVERIFY(waitUntilCommitted(database.storeConnection()));
                description += QStringLiteral(", committed");
                break;
            case 1:
                cache->clear();
                description += QStringLiteral(", cleared");
                break;
            case 2:
                // The old cache has to go before open() runs, because the assignment alone would
                // destroy it only after a second store had been opened on the same database.
                // Between these two lines the store pointer must not be used.
                cache.reset();
                std::tie(cache, store) = open();
                ++restarts;
                description += QStringLiteral(", restarted");
                break;
            default:
                break;
            }
            // Since everything is asked after each step, the next write meets a cache that has
            // just answered all the questions, and an answer it fails to renew shows up in the
            // same step.
            const QStringList cached = answers(cache.get());
            const QStringList table = answers(store);
            // Must precede the loop, which indexes both lists by the length of the first; a
            // mismatch ends the test here.
            QCOMPARE(cached.size(), table.size());
            for (qsizetype i = 0; i < cached.size(); ++i) {
                if (cached.at(i) != table.at(i))
                    QFAIL(qPrintable(QStringLiteral("step %1 (%2): cached %3, table %4")
                                         .arg(step)
                                         .arg(description, cached.at(i), table.at(i))));
            }
        }
        // Both roads were taken: refused writes, and restarts from a snapshot.
        QVERIFY(refused > 10);
        // A restart comes up once in 30 steps, so about five are expected in 150. This and the
        // check above guard against a seed or a change in weights that would leave these paths
        // untested.
        QVERIFY(restarts > 0);
        // The capture begins after the populated start, so this covers the random steps: refusals,
        // commits, clears and restarts must all pass without a warning being logged.
        QCOMPARE(capture.count(QtWarningMsg), 0);
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in a .cpp file;
// without it the meta-object code of the class would be missing at link time.
STORAGE_TEST_MAIN(TestStorageCacheDifferential)
#include "tst_storage_cache_differential.moc"
