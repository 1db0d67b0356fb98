/*
 * Declares the text message engine, which stores messages through DAOs and reports changes through
 * a Qt signal. The public overrides serve the TextMessageEngine interface, and the private helpers
 * hold the checks and writes that they share. The helpers for creating and updating without an
 * announcement leave the event to their callers, so that a batch can put many records into one,
 * while the deletion cascade emits an event for each message.
 */
#pragma once

#include "impl/entity_engine_base.h"
#include "text_messages/text_message_engine.h"

class EngineEvent;

namespace engine_impl {

// Adds no fields: the storage cache and the engine that the methods use are inherited, and so are
// the constructors. Anything the class remembers between calls therefore lives in the storage.
class TextMessageEngineImpl : public EntityEngineBase<TextMessageEngine>
{
    Q_OBJECT

public:
    using EntityEngineBase::EntityEngineBase;

    qint64 nextTextMessageId() override;
    void createTextMessage(const TextMessage &textMessage) override;
    // Returns the allocated id whether or not the message was stored; stored, when not null,
    // receives the outcome.
    qint64 createTextMessage(qint64 userId, qint64 roomId, qint64 parentTextMessageId,
                             const TextMessageType &textMessageType,
                             const TextMarkupType &textMarkupType, const QString &text,
                             const TextMessageProperties &properties,
                             bool *stored = nullptr) override;
    void updateTextMessage(const TextMessage &textMessage) override;
    // Reports a re-keyed record as created, while updateTextMessage reports it as updated.
    void insertOrUpdateTextMessages(const TextMessageSet &textMessages) override;
    // Starts the cascade; the private overload of the same name carries the chain of ids through
    // the recursion.
    void deleteTextMessage(qint64 textMessageId) override;
    void deleteTextMessagesByUserId(qint64 userId) override;
    void deleteTextMessagesByRoomId(qint64 roomId) override;
    void deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId,
                                                         const EntityIdRange &range) override;
    TextMessage textMessageById(qint64 textMessageId) override;
    // Gives a null message when the id is unknown or is the first one in its room.
    TextMessage previousTextMessageInRoom(qint64 textMessageId) override;
    TextMessage lastTextMessageInRoom(qint64 roomId) override;
    TextMessage lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) override;
    TextMessage lastTopLevelTextMessageInRoom(qint64 roomId) override;
    TextMessage lastTopLevelTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) override;
    TextMessage lastTextMessageByUserIdInDiscussion(qint64 userId,
                                                    qint64 topLevelTextMessageId) override;
    TextMessageSet textMessagesByTextMessageIds(const FlatSet<qint64> &textMessageIds,
                                                qint64 userId) override;
    TextMessageSet
    textMessagesByRoomIdsAndTextMessageType(const FlatSet<qint64> &roomIds,
                                            const TextMessageType &textMessageType) override;
    IssueChart issueChart(const IssueFilter &issueFilter) override;
    // A list and not a set, because the order is that of the start times.
    QList<qint64> meetingTextMessageIdsByUserId(qint64 userId) override;
    EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId,
                                                             const EntityIdRange &range) override;
    EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId) override;
    DiscussionChart discussionChartByRoomId(qint64 roomId) override;
    // Holds the replies without the given id itself, and is empty after a log line when that id is
    // not a stored top-level message.
    FlatSet<qint64> discussionTextMessageIds(qint64 textMessageId) override;
    FlatSet<qint64> discussionParticipantUserIds(qint64 textMessageId) override;
    QByteArray textMessageSummaryChecksums(qint64 roomId, int pageSize) override;
    TextMessageSet latestTextMessagesInRoom(qint64 roomId, qint64 afterTextMessageId,
                                            int limit) override;
    TextMessageSet previousTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                              qint64 beforeTextMessageId, int limit) override;
    TextMessageSet nextTextMessagesInRoom(qint64 roomId, qint64 parentTextMessageId,
                                          qint64 afterTextMessageId, int limit) override;
    // The map leads from a text message id to the read time in UTC milliseconds.
    void setTextMessagesReadTimestamps(qint64 readerUserId,
                                       const QMap<qint64, qint64> &readTimestamps) override;
    UnreadTextMessagesSummary unreadTextMessagesSummaryByUserId(qint64 userId) override;
    void markTextMessagesAsRead(const FlatSet<qint64> &textMessageIds, qint64 userId) override;
    void markAllTextMessagesInRoomAsRead(qint64 roomId, qint64 userId) override;
    FlatSet<qint64> userIdsWhoCreatedTextMessagesInRoom(qint64 roomId) override;
    qint64 textMessageCount() override;

signals:
    // The emitted events are temporaries of subclasses of EngineEvent. A directly connected slot
    // can cast to the subclass but must copy what it wants to keep, since the reference ends with
    // the emit.
    void engineEvent(const EngineEvent &engineEvent);

private:
    // Stores a new message whose author and room exist; false after the failure's log line.
    bool doCreateTextMessage(const TextMessage &textMessage);
    // Stores the new message and announces it; false when it was refused.
    bool createAndAnnounce(const TextMessage &textMessage);
    // Stores the record over the message of its id (re-keying it when its author, room or
    // parent changed) and hands out the message as it was; false after the failure's log line.
    bool doUpdateTextMessage(const TextMessage &textMessage, TextMessage *oldTextMessage);
    // Logs what is missing.
    bool authorAndRoomExist(const TextMessage &textMessage);
    // The messages being deleted further up the cascade are passed over, so that a discussion
    // that leads back to its own message ends.
    void deleteTextMessage(qint64 textMessageId, QList<qint64> &textMessageIdsBeingDeleted);
    // Expects a list that was complete before the first deletion, as the cascades remove messages
    // while it is walked.
    void deleteEachTextMessage(const QList<qint64> &textMessageIds);
};

} // namespace engine_impl
