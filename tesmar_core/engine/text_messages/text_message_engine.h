#pragma once

#include "charts/discussion_chart.h"
#include "charts/issue_chart.h"
#include "charts/issue_filter.h"
#include "charts/unread_text_messages_summary.h"
#include "enums/text_markup_type.h"
#include "enums/text_message_type.h"
#include "records/entity_id_range.h"
#include "records/entity_id_to_last_modified_map.h"
#include "records/flat_set.h"
#include "records/text_message.h"
#include "records/text_message_properties.h"
#include "records/text_message_set.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtGlobal>

// Text messages: the one writer of them, their reading state, discussions, issues and meetings.
// Authors and rooms are checked to exist; permissions and contents are the callers' part.
class TextMessageEngine : public QObject
{
public:
    explicit TextMessageEngine(QObject *parent = nullptr);

    virtual qint64 nextTextMessageId() = 0;
    // The record must be new.
    virtual void createTextMessage(const TextMessage &textMessage) = 0;
    // Created and modified now and read by its author only; returns the id allocated for it,
    // also when the message was refused. Stored, when given, tells whether it was stored.
    virtual qint64 createTextMessage(qint64 userId, qint64 roomId, qint64 parentTextMessageId,
                                     const TextMessageType &textMessageType,
                                     const TextMarkupType &textMarkupType, const QString &text,
                                     const TextMessageProperties &properties,
                                     bool *stored = nullptr) = 0;
    // Stored as passed and announced even when unchanged. Another author, room or parent
    // deletes the message with its discussion and attachments and creates it again under its
    // id; that is refused, changing nothing, when the new author or room does not exist.
    virtual void updateTextMessage(const TextMessage &textMessage) = 0;
    // Creates the new messages and updates or re-keys the stored ones; one event for the
    // created and one for the updated, after the deletions of the re-keyed.
    virtual void insertOrUpdateTextMessages(const TextMessageSet &textMessages) = 0;
    // With its discussion and its attachments, each announced on its own.
    virtual void deleteTextMessage(qint64 textMessageId) = 0;
    virtual void deleteTextMessagesByUserId(qint64 userId) = 0;
    virtual void deleteTextMessagesByRoomId(qint64 roomId) = 0;
    // Both ends of the range included.
    virtual void deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId,
                                                                 const EntityIdRange &range) = 0;
    virtual TextMessage textMessageById(qint64 textMessageId) = 0;
    // The message of the same room with the next lower id, discussions included.
    virtual TextMessage previousTextMessageInRoom(qint64 textMessageId) = 0;
    virtual TextMessage lastTextMessageInRoom(qint64 roomId) = 0;
    // Discussions included.
    virtual TextMessage lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) = 0;
    virtual TextMessage lastTopLevelTextMessageInRoom(qint64 roomId) = 0;
    virtual TextMessage lastTopLevelTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) = 0;
    // The user's latest message of the discussion, else the top-level message when the user
    // wrote it, else a null message.
    virtual TextMessage lastTextMessageByUserIdInDiscussion(qint64 userId,
                                                            qint64 topLevelTextMessageId) = 0;
    // Only the messages of rooms the user is a member of.
    virtual TextMessageSet textMessagesByTextMessageIds(const FlatSet<qint64> &textMessageIds,
                                                        qint64 userId) = 0;
    virtual TextMessageSet
    textMessagesByRoomIdsAndTextMessageType(const FlatSet<qint64> &roomIds,
                                            const TextMessageType &textMessageType) = 0;
    virtual IssueChart issueChart(const IssueFilter &issueFilter) = 0;
    // The meetings of the user's rooms, earliest start first.
    virtual QList<qint64> meetingTextMessageIdsByUserId(qint64 userId) = 0;
    // Both ends of the range included.
    virtual EntityIdToLastModifiedMap
    textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange &range) = 0;
    virtual EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId) = 0;
    virtual DiscussionChart discussionChartByRoomId(qint64 roomId) = 0;
    // The discussion of a top-level message, without the message itself.
    virtual FlatSet<qint64> discussionTextMessageIds(qint64 textMessageId) = 0;
    // The authors of the discussion's messages.
    virtual FlatSet<qint64> discussionParticipantUserIds(qint64 textMessageId) = 0;
    virtual QByteArray textMessageSummaryChecksums(qint64 roomId, int pageSize) = 0;
    // Of the room's messages above the id, the limit ones with the highest ids.
    virtual TextMessageSet latestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId,
                                                    int limit) = 0;
    // Of the messages with that parent below the id, the limit ones with the highest ids.
    virtual TextMessageSet previousTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                      qint64 beforeTextMessageId, int limit) = 0;
    // Of the messages with that parent above the id, the limit ones with the lowest ids.
    virtual TextMessageSet nextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                                  qint64 afterTextMessageId, int limit) = 0;
    // Message id to read time as a client reports them; times in the future count as now,
    // times below 1 as 0. Messages outside the reader's rooms are refused.
    virtual void setTextMessagesReadTimestamps(qint64 readerUserId,
                                               const QMap<qint64, qint64> &readTimestamps) = 0;
    virtual UnreadTextMessagesSummary unreadTextMessagesSummaryByUserId(qint64 userId) = 0;
    // Read now; the messages are not looked up.
    virtual void markTextMessagesAsRead(const FlatSet<qint64> &textMessageIds, qint64 userId) = 0;
    // The room's messages the user has not read are read now.
    virtual void markAllTextMessagesInRoomAsRead(qint64 roomId, qint64 userId) = 0;
    virtual FlatSet<qint64> userIdsWhoCreatedTextMessagesInRoom(qint64 roomId) = 0;
    virtual qint64 textMessageCount() = 0;
};
