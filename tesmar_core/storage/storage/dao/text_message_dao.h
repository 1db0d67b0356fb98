#pragma once

#include "charts/discussion_chart.h"
#include "charts/issue_chart.h"
#include "charts/issue_filter.h"
#include "charts/unread_text_messages_summary.h"
#include "enums/text_message_type.h"
#include "records/entity_id_range.h"
#include "records/entity_id_to_last_modified_map.h"
#include "records/flat_set.h"
#include "records/text_message.h"
#include "records/text_message_set.h"
#include "util/time_range.h"

#include <QByteArray>
#include <QtGlobal>

// The table of text messages.
class TextMessageDao
{
public:
    virtual ~TextMessageDao() = default;

    virtual qint64 nextTextMessageId() = 0;
    virtual void insertTextMessage(const TextMessage &textMessage) = 0;
    virtual void updateTextMessage(const TextMessage &textMessage) = 0;
    virtual void deleteTextMessageByTextMessageId(qint64 textMessageId) = 0;
    virtual void deleteTextMessagesByUserId(qint64 userId) = 0;
    virtual void deleteTextMessagesByRoomId(qint64 roomId) = 0;
    virtual void deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId,
                                                                 const EntityIdRange &range) = 0;
    virtual TextMessage findTextMessageByTextMessageId(qint64 textMessageId) = 0;
    // Whether the table has the row, as a find that is not null; a table may answer it without
    // reading the row.
    virtual bool hasTextMessage(qint64 textMessageId)
    {
        return !findTextMessageByTextMessageId(textMessageId).isNull();
    }
    virtual TextMessage lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) = 0;
    virtual TextMessage lastTopLevelTextMessageInRoom(qint64 roomId) = 0;
    virtual TextMessageSet
    selectTextMessagesByRoomIdsAndTextMessageType(const FlatSet<qint64> &roomIds,
                                                  const TextMessageType &textMessageType) = 0;
    virtual IssueChart issueChart(const IssueFilter &issueFilter) = 0;
    virtual FlatSet<qint64> selectAllTextMessageIds() = 0;
    virtual FlatSet<qint64> selectTextMessageIdsByUserId(qint64 userId) = 0;
    virtual FlatSet<qint64> selectTextMessageIdsByUserIdAndRoomId(qint64 userId, qint64 roomId) = 0;
    virtual TextMessageSet selectTextMessagesByTextMessageIds(const FlatSet<qint64> &ids) = 0;
    virtual EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId) = 0;
    virtual EntityIdToLastModifiedMap
    textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange &range) = 0;
    virtual QByteArray textMessageSummaryChecksums(qint64 roomId, int pageSize) = 0;
    virtual TextMessageSet selectLatestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId,
                                                          int limit) = 0;
    virtual TextMessageSet selectPreviousTextMessagesInRoom(qint64 roomId,
                                                            qint64 parentTextMessageId,
                                                            qint64 beforeTextMessageId,
                                                            int limit) = 0;
    virtual TextMessageSet selectNextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                        qint64 afterTextMessageId, int limit) = 0;
    virtual UnreadTextMessagesSummary unreadTextMessagesSummaryByUserId(qint64 userId) = 0;
    virtual void setTextMessageReadTimestampsByTextMessageIds(const FlatSet<qint64> &ids,
                                                              qint64 userId,
                                                              qint64 readTimestampUtcMillis) = 0;
    virtual FlatSet<qint64>
    setReadTimestampsForUnreadTextMessagesInRoom(qint64 roomId, qint64 userId,
                                                 qint64 readTimestampUtcMillis) = 0;
    virtual FlatSet<qint64> selectUserIdsWhoCreatedTextMessagesInRoom(qint64 roomId) = 0;
    virtual DiscussionChart discussionChartByRoomId(qint64 roomId) = 0;
    virtual qint64 textMessageCount() = 0;
    virtual EntityIdRange
    topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(qint64 roomId,
                                                          const TimeRange &createdTimeRange) = 0;
};
