/*
 * Creates, updates, deletes and looks up text messages on top of the DAOs of the storage cache,
 * and emits an engine event after each kind of change. Writes go through private helpers that
 * check the stored state first, log a refusal and return false, so created and updated events
 * carry only records that were stored. Deletion is a recursive cascade through a message's
 * discussion and attachments, and re-keying a message is built from that deletion and a new
 * creation. Many lookups pass straight to the text message DAO; others filter by the user's rooms
 * or walk ordered ids to find a latest or previous message.
 */
#include "text_messages/impl/text_message_engine_impl.h"

#include "attachments/attachment_engine.h"
#include "dao/attachment_dao.h"
#include "dao/room_dao.h"
#include "dao/text_message_dao.h"
#include "dao/user_dao.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "events/text_message_deleted_engine_event.h"
#include "events/text_messages_created_engine_event.h"
#include "events/text_messages_marked_as_read_engine_event.h"
#include "events/text_messages_updated_engine_event.h"
#include "impl/engine_log.h"
#include "local_data/local_data_item_engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "storage_cache.h"

#include <QDateTime>

#include <algorithm>

namespace engine_impl {

qint64 TextMessageEngineImpl::nextTextMessageId()
{
    return m_storageCache->textMessageDao()->nextTextMessageId();
}

void TextMessageEngineImpl::createTextMessage(const TextMessage &textMessage)
{
    createAndAnnounce(textMessage);
}

// Joins the checked insert with its event for both createTextMessage overloads; the event goes out
// after the insert, so a listener that looks the message up finds it.
bool TextMessageEngineImpl::createAndAnnounce(const TextMessage &textMessage)
{
    if (!doCreateTextMessage(textMessage)) {
        ENGINE_LOG_DEBUG() << "doCreateTextMessage failed";
        return false;
    }
    // The flag true announces the message as newly created; the batch in
    // insertOrUpdateTextMessages sends the same event type with false.
    emit engineEvent(TextMessagesCreatedEngineEvent(TextMessageSet(textMessage), true));
    return true;
}

// Builds the record from its fields and returns the allocated id even when storing was refused, so
// a caller that has to know the outcome must pass stored. A null stored is allowed.
qint64
TextMessageEngineImpl::createTextMessage(qint64 userId, qint64 roomId, qint64 parentTextMessageId,
                                         const TextMessageType &textMessageType,
                                         const TextMarkupType &textMarkupType, const QString &text,
                                         const TextMessageProperties &properties, bool *stored)
{
    // One instant serves as the author's read time, the creation time and the last-modified time,
    // so the three are equal in the new record.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A fresh timestamps object replaces the one in the copied properties instead of being merged
    // into it. If author 1 passes read times {1: 99, 2: 1234}, the record holds {1: now} alone;
    // the other properties are kept.
    TextMessageProperties readByAuthor = properties;
    TextMessageReadTimestamps readTimestamps;
    readTimestamps.setReadTimestamp(userId, now);
    readByAuthor.setTextMessageReadTimestamps(readTimestamps);
    // The id is taken before the checks run, so a refused message uses up its id and the following
    // allocation moves on.
    const qint64 textMessageId = nextTextMessageId();
    const bool isStored = createAndAnnounce(
        TextMessage(textMessageId, userId, roomId, parentTextMessageId, textMessageType,
                    textMarkupType, text, readByAuthor, now, now));
    if (stored != nullptr)
        *stored = isStored;
    return textMessageId;
}

void TextMessageEngineImpl::updateTextMessage(const TextMessage &textMessage)
{
    TextMessage oldTextMessage;
    // On false the old message must not be used: it is filled only after the checks have passed.
    if (!doUpdateTextMessage(textMessage, &oldTextMessage))
        return;
    // For a re-keyed message this event follows the deleted events of the old record, its replies
    // and its attachments, so listeners see the id deleted and then updated.
    emit engineEvent(TextMessagesUpdatedEngineEvent(TextMessageSet(textMessage),
                                                    TextMessageSet(oldTextMessage)));
}

// Stores a batch and picks a way for each record: an unknown id is created, an unchanged identity
// is updated in place, and a changed author, room or parent is deleted and created again. Deleted
// events go out inside the loop, while created and updated records are gathered for at most one
// event each.
void TextMessageEngineImpl::insertOrUpdateTextMessages(const TextMessageSet &textMessages)
{
    TextMessageSet created;
    TextMessageSet updated;
    TextMessageSet updatedOld;
    for (const TextMessage &textMessage : textMessages) {
        // Looked up afresh for each record, because a re-keying earlier in the loop may have
        // deleted this id along with a discussion; the record is then created instead of updated.
        const TextMessage stored = textMessageById(textMessage.textMessageId());
        if (stored.isNull()) {
            // A refused record has been logged by the helper and is left out of the event; the
            // rest of the batch goes on.
            if (doCreateTextMessage(textMessage))
                created.insert(textMessage);
        } else if (stored.hasSameIdentity(textMessage)) {
            TextMessage oldTextMessage;
            if (doUpdateTextMessage(textMessage, &oldTextMessage)) {
                updated.insert(textMessage);
                updatedOld.insert(oldTextMessage);
            }
        } else if (authorAndRoomExist(textMessage)) {
            // The author and room are checked before this deletion, since a creation refused
            // afterwards would leave neither the old record nor the new one. The record counts as
            // created here, whereas updateTextMessage reports a re-keying as an update.
            deleteTextMessage(textMessage.textMessageId());
            if (doCreateTextMessage(textMessage))
                created.insert(textMessage);
        }
    }
    if (!created.isEmpty())
        emit engineEvent(TextMessagesCreatedEngineEvent(created, false));
    // Sent after the created event and only when something was updated, so an empty or wholly
    // refused batch emits neither.
    if (!updated.isEmpty())
        emit engineEvent(TextMessagesUpdatedEngineEvent(updated, updatedOld));
}

void TextMessageEngineImpl::deleteTextMessage(qint64 textMessageId)
{
    // Each outside call starts with an empty chain of ids; the recursion adds to it on the way
    // down and takes away on the way up.
    QList<qint64> textMessageIdsBeingDeleted;
    deleteTextMessage(textMessageId, textMessageIdsBeingDeleted);
}

// Deletes what the user wrote and, through the cascade, other users' replies to it. An id may be
// gone before its turn: if the user wrote 100 and its reply 102, deleting 100 takes 102 along, and
// the later call for 102 only logs that it was not found.
void TextMessageEngineImpl::deleteTextMessagesByUserId(qint64 userId)
{
    deleteEachTextMessage(
        m_storageCache->textMessageDao()->selectTextMessageIdsByUserId(userId).values());
}

// Takes the ids from the room's map before the first deletion, so the cascade cannot disturb the
// list being walked. Replies that went with their top-level message are logged as not found when
// their own turn comes.
void TextMessageEngineImpl::deleteTextMessagesByRoomId(qint64 roomId)
{
    deleteEachTextMessage(textMessageIdToLastModifiedMap(roomId).keys());
}

// The range chooses where cascades start, not where they end: a reply outside the range still goes
// when its top-level message is inside. A range from 101 to 102 that covers two replies leaves
// their top-level message 100 in place.
void TextMessageEngineImpl::deleteTextMessagesByRoomIdAndTextMessageIdRange(
    qint64 roomId, const EntityIdRange &range)
{
    deleteEachTextMessage(textMessageIdToLastModifiedMap(roomId, range).keys());
}

TextMessage TextMessageEngineImpl::textMessageById(qint64 textMessageId)
{
    return m_storageCache->textMessageDao()->findTextMessageByTextMessageId(textMessageId);
}

// Finds the message with the next lower id in the same room, reply or top-level alike. It fetches
// the id map of the whole room to do so, so the cost grows with the room.
TextMessage TextMessageEngineImpl::previousTextMessageInRoom(qint64 textMessageId)
{
    const TextMessage stored = textMessageById(textMessageId);
    if (stored.isNull())
        return TextMessage();
    const EntityIdToLastModifiedMap roomMessages = textMessageIdToLastModifiedMap(stored.roomId());
    auto it = roomMessages.constFind(textMessageId);
    // Both checks must come before the step back: cend means the id is not in the map, and the
    // first entry has no predecessor, so decrementing from there would be undefined.
    if (it == roomMessages.cend() || it == roomMessages.cbegin())
        return TextMessage();
    return textMessageById((--it).key());
}

TextMessage TextMessageEngineImpl::lastTextMessageInRoom(qint64 roomId)
{
    // A lower bound of 0 and a limit of 1 ask for the single latest message; a room without
    // messages gives the null TextMessage.
    const TextMessageSet latest = latestTextMessagesInRoom(roomId, 0, 1);
    return latest.isEmpty() ? TextMessage() : latest.textMessages().constFirst();
}

TextMessage TextMessageEngineImpl::lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId)
{
    return m_storageCache->textMessageDao()->lastTextMessageByUserIdAndRoomId(userId, roomId);
}

TextMessage TextMessageEngineImpl::lastTopLevelTextMessageInRoom(qint64 roomId)
{
    return m_storageCache->textMessageDao()->lastTopLevelTextMessageInRoom(roomId);
}

// Walks the user's ids in the room from the last to the first and loads one message per step until
// it meets one without a parent. For a user who wrote 100 and the reply 102, it skips 102 and
// returns 100.
TextMessage TextMessageEngineImpl::lastTopLevelTextMessageByUserIdAndRoomId(qint64 userId,
                                                                            qint64 roomId)
{
    const QList<qint64> ids = m_storageCache->textMessageDao()
                                  ->selectTextMessageIdsByUserIdAndRoomId(userId, roomId)
                                  .values();
    for (auto it = ids.crbegin(); it != ids.crend(); ++it) {
        const TextMessage textMessage = textMessageById(*it);
        if (!textMessage.isNull() && !textMessage.hasParentTextMessage())
            return textMessage;
    }
    return TextMessage();
}

TextMessage TextMessageEngineImpl::lastTextMessageByUserIdInDiscussion(qint64 userId,
                                                                       qint64 topLevelTextMessageId)
{
    FlatSet<qint64> ids = discussionTextMessageIds(topLevelTextMessageId);
    // The discussion set holds the replies only, so the top-level message is added to be
    // considered too. If the id names a reply or nothing stored, the set comes back empty after a
    // log line and only this id is looked at.
    ids.insert(topLevelTextMessageId);
    for (auto it = ids.values().crbegin(); it != ids.values().crend(); ++it) {
        const TextMessage textMessage = textMessageById(*it);
        if (!textMessage.isNull() && textMessage.userId() == userId)
            return textMessage;
    }
    return TextMessage();
}

// Narrows the requested messages to the rooms the user is related to. Ids that are unknown or lie
// in other rooms are simply absent from the result: {100, 200, 999} gives just 100 to a user who
// is only in the room of 100.
TextMessageSet
TextMessageEngineImpl::textMessagesByTextMessageIds(const FlatSet<qint64> &textMessageIds,
                                                    qint64 userId)
{
    const FlatSet<qint64> roomIds = m_engine->userToRoomRelationEngine()->roomIdsByUserId(userId);
    QList<TextMessage> readable;
    for (const TextMessage &textMessage :
         m_storageCache->textMessageDao()->selectTextMessagesByTextMessageIds(textMessageIds)) {
        if (roomIds.contains(textMessage.roomId()))
            readable.append(textMessage);
    }
    return TextMessageSet(readable);
}

TextMessageSet TextMessageEngineImpl::textMessagesByRoomIdsAndTextMessageType(
    const FlatSet<qint64> &roomIds, const TextMessageType &textMessageType)
{
    return m_storageCache->textMessageDao()->selectTextMessagesByRoomIdsAndTextMessageType(
        roomIds, textMessageType);
}

IssueChart TextMessageEngineImpl::issueChart(const IssueFilter &issueFilter)
{
    return m_storageCache->textMessageDao()->issueChart(issueFilter);
}

// Returns the meetings of the user's rooms in the order of their start times rather than of their
// ids, whoever wrote them.
QList<qint64> TextMessageEngineImpl::meetingTextMessageIdsByUserId(qint64 userId)
{
    // The user's rooms that are stored.
    RoomDao *rooms = m_storageCache->roomDao();
    QList<qint64> roomIds;
    for (qint64 roomId : m_engine->userToRoomRelationEngine()->roomIdsByUserId(userId)) {
        if (!rooms->findRoomByRoomId(roomId).isNull())
            roomIds.append(roomId);
    }
    QList<TextMessage> meetings =
        textMessagesByRoomIdsAndTextMessageType(roomIds, TextMessageType::Meeting).textMessages();
    // The stable sort keeps meetings with equal start times in the order in which the set
    // delivered them, so the result does not vary between calls on the same data.
    std::stable_sort(meetings.begin(), meetings.end(),
                     [](const TextMessage &a, const TextMessage &b) {
                         return a.properties().dateTimeDuration().dateTimeUtcMillis() <
                                b.properties().dateTimeDuration().dateTimeUtcMillis();
                     });
    QList<qint64> ids;
    ids.reserve(meetings.size());
    for (const TextMessage &meeting : meetings)
        ids.append(meeting.textMessageId());
    return ids;
}

EntityIdToLastModifiedMap
TextMessageEngineImpl::textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange &range)
{
    return m_storageCache->textMessageDao()->textMessageIdToLastModifiedMap(roomId, range);
}

EntityIdToLastModifiedMap TextMessageEngineImpl::textMessageIdToLastModifiedMap(qint64 roomId)
{
    return m_storageCache->textMessageDao()->textMessageIdToLastModifiedMap(roomId);
}

DiscussionChart TextMessageEngineImpl::discussionChartByRoomId(qint64 roomId)
{
    return m_storageCache->textMessageDao()->discussionChartByRoomId(roomId);
}

// Gives the replies of a top-level message, taken from the discussion chart of its room. A missing
// id or the id of a reply is logged and yields an empty set, which is also the answer for a
// message without replies, so callers cannot tell these cases apart by the result.
FlatSet<qint64> TextMessageEngineImpl::discussionTextMessageIds(qint64 textMessageId)
{
    const TextMessage stored = textMessageById(textMessageId);
    if (stored.isNull()) {
        logCritical() << textMessageNotFoundErrorText(textMessageId);
        return {};
    }
    if (stored.hasParentTextMessage()) {
        logCritical() << topLevelTextMessageExpectedErrorText(textMessageId);
        return {};
    }
    return discussionChartByRoomId(stored.roomId()).discussionTextMessageIds(textMessageId);
}

// Collects the authors of the replies. The author of the top-level message is included only if
// they also replied.
FlatSet<qint64> TextMessageEngineImpl::discussionParticipantUserIds(qint64 textMessageId)
{
    FlatSet<qint64> userIds;
    for (qint64 discussionTextMessageId : discussionTextMessageIds(textMessageId)) {
        const TextMessage textMessage = textMessageById(discussionTextMessageId);
        // A reply that the chart names but the DAO does not find is logged and passed over, so the
        // other participants are still returned.
        if (textMessage.isNull())
            logCritical() << textMessageNotFoundErrorText(discussionTextMessageId);
        else
            userIds.insert(textMessage.userId());
    }
    return userIds;
}

QByteArray TextMessageEngineImpl::textMessageSummaryChecksums(qint64 roomId, int pageSize)
{
    return m_storageCache->textMessageDao()->textMessageSummaryChecksums(roomId, pageSize);
}

TextMessageSet TextMessageEngineImpl::latestTextMessagesInRoom(qint64 roomId,
                                                               qint64 afterTextMessageId, int limit)
{
    return m_storageCache->textMessageDao()->selectLatestTextMessagesInRoom(
        roomId, afterTextMessageId, limit);
}

TextMessageSet TextMessageEngineImpl::previousTextMessagesInRoom(qint64 roomId,
                                                                 qint64 parentTextMessageId,
                                                                 qint64 beforeTextMessageId,
                                                                 int limit)
{
    return m_storageCache->textMessageDao()->selectPreviousTextMessagesInRoom(
        roomId, parentTextMessageId, beforeTextMessageId, limit);
}

TextMessageSet TextMessageEngineImpl::nextTextMessagesInRoom(qint64 roomId,
                                                             qint64 parentTextMessageId,
                                                             qint64 afterTextMessageId, int limit)
{
    return m_storageCache->textMessageDao()->selectNextTextMessagesInRoom(
        roomId, parentTextMessageId, afterTextMessageId, limit);
}

// Takes read times keyed by text message id and handles each entry alone, so a refused one does
// not stop the others. Whole records are written and announced as an update, unlike
// markTextMessagesAsRead, which emits its own event type and creates read timestamps items.
void TextMessageEngineImpl::setTextMessagesReadTimestamps(
    qint64 readerUserId, const QMap<qint64, qint64> &readTimestamps)
{
    const FlatSet<qint64> roomIds =
        m_engine->userToRoomRelationEngine()->roomIdsByUserId(readerUserId);
    TextMessageDao *dao = m_storageCache->textMessageDao();
    TextMessageSet written;
    TextMessageSet old;
    for (auto it = readTimestamps.cbegin(); it != readTimestamps.cend(); ++it) {
        const TextMessage stored = dao->findTextMessageByTextMessageId(it.key());
        if (stored.isNull()) {
            logCritical() << textMessageNotFoundErrorText(it.key());
            continue;
        }
        // A reader may only set times in rooms they are related to; the relation is looked up once
        // before the loop, since the reader is the same for all entries.
        if (!roomIds.contains(stored.roomId())) {
            logCritical() << "Cannot set read timestamp because the reader is not related to the "
                             "room in which the text message is located.";
            continue;
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // A time in the future is cut to now, and a value below 1 is stored as 0. With now at
        // 9000, a reported 4000 stays, 12000 becomes 9000 and -50 becomes 0.
        const qint64 readUtcMillis = std::min(it.value(), now);
        // Working on a copy keeps the other readers' timestamps and leaves the stored record
        // intact for the event's old messages.
        TextMessage read = stored;
        read.mutableProperties().mutableTextMessageReadTimestamps().setReadTimestamp(
            readerUserId, readUtcMillis < 1 ? 0 : readUtcMillis);
        // Uses now and not the reported read time, so the message counts as changed at this moment
        // even when the reported time is old.
        read.setLastModifiedUtcMillis(now);
        dao->updateTextMessage(read);
        written.insert(read);
        old.insert(stored);
    }
    if (!written.isEmpty())
        emit engineEvent(TextMessagesUpdatedEngineEvent(written, old));
}

UnreadTextMessagesSummary TextMessageEngineImpl::unreadTextMessagesSummaryByUserId(qint64 userId)
{
    return m_storageCache->textMessageDao()->unreadTextMessagesSummaryByUserId(userId);
}

// Sets the read times through the DAO, hands the same ids and the same instant to the local data
// items, and then announces the user. It builds no changed records, so no updated event is
// emitted.
void TextMessageEngineImpl::markTextMessagesAsRead(const FlatSet<qint64> &textMessageIds,
                                                   qint64 userId)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    m_storageCache->textMessageDao()->setTextMessageReadTimestampsByTextMessageIds(textMessageIds,
                                                                                   userId, now);
    m_engine->localDataItemEngine()->createTextMessagesReadTimestamps(textMessageIds, now);
    emit engineEvent(TextMessagesMarkedAsReadEngineEvent(userId));
}

void TextMessageEngineImpl::markAllTextMessagesInRoomAsRead(qint64 roomId, qint64 userId)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The DAO returns the ids that it has just marked, and only these go into the local data
    // items. With nothing unread the set is empty, yet the event is still sent.
    const FlatSet<qint64> textMessageIds =
        m_storageCache->textMessageDao()->setReadTimestampsForUnreadTextMessagesInRoom(roomId,
                                                                                       userId, now);
    m_engine->localDataItemEngine()->createTextMessagesReadTimestamps(textMessageIds, now);
    emit engineEvent(TextMessagesMarkedAsReadEngineEvent(userId));
}

FlatSet<qint64> TextMessageEngineImpl::userIdsWhoCreatedTextMessagesInRoom(qint64 roomId)
{
    return m_storageCache->textMessageDao()->selectUserIdsWhoCreatedTextMessagesInRoom(roomId);
}

qint64 TextMessageEngineImpl::textMessageCount()
{
    return m_storageCache->textMessageDao()->textMessageCount();
}

// Checks the id first and the author and room second, so a record that breaks both rules logs only
// the taken id. The parent is not checked. No event is emitted here, which lets the batch collect
// several records into one.
bool TextMessageEngineImpl::doCreateTextMessage(const TextMessage &textMessage)
{
    TextMessageDao *dao = m_storageCache->textMessageDao();
    if (!dao->findTextMessageByTextMessageId(textMessage.textMessageId()).isNull()) {
        logCritical() << textMessageAlreadyExistsErrorText(textMessage.textMessageId());
        return false;
    }
    if (!authorAndRoomExist(textMessage))
        return false;
    dao->insertTextMessage(textMessage);
    return true;
}

bool TextMessageEngineImpl::doUpdateTextMessage(const TextMessage &textMessage,
                                                TextMessage *oldTextMessage)
{
    const TextMessage stored = textMessageById(textMessage.textMessageId());
    if (stored.isNull()) {
        logCritical() << textMessageNotFoundErrorText(textMessage.textMessageId());
        return false;
    }
    // Checked before anything changes, also for a re-keying, which would otherwise lose the
    // message after its deletion.
    if (!authorAndRoomExist(textMessage))
        return false;
    *oldTextMessage = stored;
    // With author, room and parent unchanged the record is overwritten in place, and its replies
    // and attachments stay.
    if (stored.hasSameIdentity(textMessage)) {
        m_storageCache->textMessageDao()->updateTextMessage(textMessage);
        return true;
    }
    logWarning() << "TextMessage database keys or parent changed";
    // The deletion must come first because doCreateTextMessage refuses an id that is still stored.
    // It also takes the replies and attachments along, and only the message itself is created
    // again.
    deleteTextMessage(textMessage.textMessageId());
    return doCreateTextMessage(textMessage);
}

bool TextMessageEngineImpl::authorAndRoomExist(const TextMessage &textMessage)
{
    if (m_storageCache->userDao()->findUserByUserId(textMessage.userId()).isNull()) {
        logCritical() << userNotFoundErrorText(textMessage.userId());
        return false;
    }
    // Reached only when the author exists, so a record that lacks both logs the missing user
    // alone.
    if (m_storageCache->roomDao()->findRoomByRoomId(textMessage.roomId()).isNull()) {
        logCritical() << roomNotFoundErrorText(textMessage.roomId());
        return false;
    }
    return true;
}

// Works depth first: the replies, then the message's own attachments, then the message, with the
// deleted event after the record is gone. For 100 with replies 101 and 102 the order is 101, 102,
// 100.
void TextMessageEngineImpl::deleteTextMessage(qint64 textMessageId,
                                              QList<qint64> &textMessageIdsBeingDeleted)
{
    // Loaded before anything is removed, because the event at the end carries the whole record and
    // the cascade needs its room.
    const TextMessage stored = textMessageById(textMessageId);
    if (stored.isNull()) {
        logCritical() << textMessageNotFoundErrorText(textMessageId);
        return;
    }
    textMessageIdsBeingDeleted.append(textMessageId);
    for (qint64 discussionTextMessageId :
         discussionChartByRoomId(stored.roomId()).discussionTextMessageIds(textMessageId)) {
        // The list holds the ids of the calls that are still open above this one. A message 300
        // whose parent is 300 finds itself here, is skipped and is deleted once.
        if (!textMessageIdsBeingDeleted.contains(discussionTextMessageId))
            deleteTextMessage(discussionTextMessageId, textMessageIdsBeingDeleted);
    }
    // Attachments are deleted through their engine and not through the DAO, so that its own
    // handling, including the attachment's event, takes place.
    AttachmentEngine *attachments = m_engine->attachmentEngine();
    for (const Attachment &attachment :
         m_storageCache->attachmentDao()->selectAttachmentsByTextMessageId(textMessageId))
        attachments->deleteAttachment(attachment.attachmentId());
    m_storageCache->textMessageDao()->deleteTextMessageByTextMessageId(textMessageId);
    // Each nested call has already removed the id it appended, so the last entry is this message's
    // own id.
    textMessageIdsBeingDeleted.removeLast();
    emit engineEvent(TextMessageDeletedEngineEvent(stored));
}

// Runs a separate cascade for each id, so an id that an earlier cascade has removed leads to a log
// line and the loop continues.
void TextMessageEngineImpl::deleteEachTextMessage(const QList<qint64> &textMessageIds)
{
    for (qint64 textMessageId : textMessageIds)
        deleteTextMessage(textMessageId);
}

} // namespace engine_impl
