/*
 * Routes each engine event, through one switch, to a delayed data-sync request, a protocol message
 * for a room or for related users, or the helper that announces server properties. New users, user
 * updates and new text messages have further effects, which their own methods carry out. Events
 * are handled inside the emitting call, so an engine change made here, such as joining a new user
 * to a room, re-enters onEngineEvent before the outer event is finished. Where an event brings no
 * list of users, the engine is asked for it at that moment.
 */
#include "engine_events/engine_event_handler.h"

#include "connections/tcp_connection_finder.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "engine_events/data_sync_required_event_sender.h"
#include "engine_events/server_property_changed_engine_event_handler.h"
#include "events/attachment_created_engine_event.h"
#include "events/attachment_deleted_engine_event.h"
#include "events/attachment_updated_engine_event.h"
#include "events/chat_history_cleared_engine_event.h"
#include "events/room_created_engine_event.h"
#include "events/room_deleted_engine_event.h"
#include "events/room_updated_engine_event.h"
#include "events/server_property_changed_engine_event.h"
#include "events/text_message_deleted_engine_event.h"
#include "events/text_messages_created_engine_event.h"
#include "events/text_messages_updated_engine_event.h"
#include "events/user_created_engine_event.h"
#include "events/user_deleted_engine_event.h"
#include "events/user_picture_changed_engine_event.h"
#include "events/user_picture_deleted_engine_event.h"
#include "events/user_to_room_relation_created_engine_event.h"
#include "events/user_to_room_relation_deleted_engine_event.h"
#include "events/user_to_room_relation_updated_engine_event.h"
#include "events/user_updated_engine_event.h"
#include "messages/change_events/attachment_created_event.h"
#include "messages/change_events/attachment_deleted_event.h"
#include "messages/change_events/attachment_updated_event.h"
#include "messages/change_events/text_message_created_event.h"
#include "messages/change_events/text_message_deleted_event.h"
#include "messages/change_events/text_message_updated_event.h"
#include "messages/user_events/user_picture_changed_event.h"
#include "push_notification_sender.h"
#include "records/text_message_push_notification.h"
#include "rooms/room_engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server_context.h"
#include "server_properties/server_property_engine.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "text_messages/text_message_engine.h"
#include "users/user_engine.h"
#include "users/user_picture_engine.h"

#include <QDebug>
#include <QTimer>

using namespace client_server_protocol;

namespace {

// Leaves the call that reported the update ample time to return before the session objects go.
constexpr int sessionEndDelayMillis = 1000;

// True when the name or password hash differs from before, or when the account is not active now.
// The status is tested on the new record alone, so any update of a suspended user counts, even a
// mere profile edit, while a change from suspended to active with name and password kept does not.
bool endsSessions(const User &user, const User &oldUser)
{
    return user.userName() != oldUser.userName() || user.passwordHash() != oldUser.passwordHash() ||
           user.status() != UserStatus::Active;
}

} // namespace

// Both helpers are children of this object, so Qt deletes them together with it.
EngineEventHandler::EngineEventHandler(ServerContext *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_dataSyncRequiredEventSender(new DataSyncRequiredEventSender(server, this))
    , m_serverPropertyChangedEngineEventHandler(
          new ServerPropertyChangedEngineEventHandler(server, this))
{
    // On one thread this is a direct call: a listener connected later hears of an event only after
    // onEngineEvent has returned.
    connect(server->engine(), &Engine::engineEvent, this, &EngineEventHandler::onEngineEvent);
}

void EngineEventHandler::onEngineEvent(const EngineEvent &engineEvent)
{
    UserToRoomRelationEngine *relations = m_server->engine()->userToRoomRelationEngine();
    // This only collects ids. Several events in a row about the same user therefore end in one
    // data-sync event per session.
    const auto sync = [this](const FlatSet<qint64> &userIds) {
        m_dataSyncRequiredEventSender->addUserIds(userIds);
    };
    switch (engineEvent.type().value()) {
    case EngineEventType::UserCreated:
        onUserCreated(engineEvent.as<UserCreatedEngineEvent>().userId());
        break;
    case EngineEventType::UserUpdated:
        onUserUpdated(engineEvent.as<UserUpdatedEngineEvent>());
        break;
    // From here to UserToRoomRelationDeleted the event itself names the users, since after a
    // deletion the memberships may no longer lead to everyone concerned.
    case EngineEventType::UserDeleted:
        sync(engineEvent.as<UserDeletedEngineEvent>().usersToNotify());
        break;
    case EngineEventType::RoomDeleted:
        sync(engineEvent.as<RoomDeletedEngineEvent>().usersToNotify());
        break;
    case EngineEventType::ChatHistoryCleared:
        sync(engineEvent.as<ChatHistoryClearedEngineEvent>().usersToNotify());
        break;
    case EngineEventType::UserToRoomRelationDeleted:
        sync(engineEvent.as<UserToRoomRelationDeletedEngineEvent>().usersToNotify());
        break;
    case EngineEventType::UserPictureChanged:
        onUserPictureChanged(engineEvent.as<UserPictureChangedEngineEvent>().userId());
        break;
    // A deletion takes the path of a change: the lookup then finds no picture, and an empty one is
    // announced.
    case EngineEventType::UserPictureDeleted:
        onUserPictureChanged(engineEvent.as<UserPictureDeletedEngineEvent>().userId());
        break;
    case EngineEventType::RoomCreated:
        sync(relations->userIdsByRoomId(engineEvent.as<RoomCreatedEngineEvent>().roomId()));
        break;
    case EngineEventType::RoomUpdated:
        sync(relations->userIdsByRoomId(engineEvent.as<RoomUpdatedEngineEvent>().roomId()));
        break;
    // A membership concerns more people than its own room holds. If user 2 shares room 10 with
    // users 1 and 3, and has no other room, pinning it names users 1, 2 and 3.
    case EngineEventType::UserToRoomRelationCreated:
        sync(relations->userIdsByMutualRooms(
            engineEvent.as<UserToRoomRelationCreatedEngineEvent>().userId()));
        break;
    case EngineEventType::UserToRoomRelationUpdated:
        sync(relations->userIdsByMutualRooms(
            engineEvent.as<UserToRoomRelationUpdatedEngineEvent>().userId()));
        break;
    // One event can hold messages of several rooms, so each message is routed by its own room id,
    // in list order.
    case EngineEventType::TextMessagesCreated:
        for (const TextMessage &textMessage :
             engineEvent.as<TextMessagesCreatedEngineEvent>().textMessages())
            onTextMessageCreated(textMessage);
        break;
    case EngineEventType::TextMessagesUpdated:
        for (const TextMessage &textMessage :
             engineEvent.as<TextMessagesUpdatedEngineEvent>().textMessages())
            sendToRoom(textMessage.roomId(),
                       std::make_shared<TextMessageUpdatedEvent>(textMessage));
        break;
    // Clients need just the id to drop the message; the record kept in the event still tells which
    // room to address.
    case EngineEventType::TextMessageDeleted: {
        const TextMessage &textMessage =
            engineEvent.as<TextMessageDeletedEngineEvent>().textMessage();
        sendToRoom(textMessage.roomId(),
                   std::make_shared<TextMessageDeletedEvent>(textMessage.textMessageId()));
        break;
    }
    case EngineEventType::AttachmentCreated: {
        const Attachment &attachment = engineEvent.as<AttachmentCreatedEngineEvent>().attachment();
        sendToRoom(attachment.roomId(), std::make_shared<AttachmentCreatedEvent>(attachment));
        break;
    }
    // Updates and deletions of attachments go through the handle overloads, which look up the text
    // message first.
    case EngineEventType::AttachmentUpdated:
        handle(engineEvent.as<AttachmentUpdatedEngineEvent>());
        break;
    case EngineEventType::AttachmentDeleted:
        handle(engineEvent.as<AttachmentDeletedEngineEvent>());
        break;
    case EngineEventType::ServerPropertyChanged:
        m_serverPropertyChangedEngineEventHandler->handle(
            engineEvent.as<ServerPropertyChangedEngineEvent>());
        break;
    default:
        break;
    }
}

bool EngineEventHandler::isEligibleForTextMessagePushNotification(
    UserSession *userSession, const TextMessage &textMessage) const
{
    // The comparison is by user, not by session, so the author's other devices get no push either.
    // Both tests need only the session and come before the membership lookup.
    if (userSession->clientDeviceToken().isEmpty() || userSession->userId() == textMessage.userId())
        return false;
    const UserToRoomRelation relation =
        m_server->engine()->userToRoomRelationEngine()->userToRoomRelationByUserIdAndRoomId(
            userSession->userId(), textMessage.roomId());
    // Candidates normally come from the sessions of the room's members, so a missing membership is
    // unexpected and is logged as critical.
    if (relation.isNull()) {
        qCritical().noquote() << userToRoomRelationNotFoundErrorText(userSession->userId(),
                                                                     textMessage.roomId());
        return false;
    }
    return !relation.properties().isNotificationsMuted();
}

void EngineEventHandler::handle(const AttachmentUpdatedEngineEvent &event)
{
    // The attachment already gives the room; the message is looked up only to learn whether it
    // still exists.
    const Attachment &attachment = event.attachment();
    if (m_server->engine()
            ->textMessageEngine()
            ->textMessageById(attachment.textMessageId())
            .isNull()) {
        qCritical().noquote() << textMessageNotFoundErrorText(attachment.textMessageId());
        return;
    }
    sendToRoom(attachment.roomId(), std::make_shared<AttachmentUpdatedEvent>(attachment));
}

void EngineEventHandler::handle(const AttachmentDeletedEngineEvent &event)
{
    // The event carries ids only, so the room has to come from the message. When a message goes
    // together with its attachments, these must be announced while the message can still be read.
    const TextMessage textMessage =
        m_server->engine()->textMessageEngine()->textMessageById(event.textMessageId());
    if (textMessage.isNull()) {
        qCritical().noquote() << textMessageNotFoundErrorText(event.textMessageId());
        return;
    }
    sendToRoom(textMessage.roomId(),
               std::make_shared<AttachmentDeletedEvent>(event.attachmentId()));
}

void EngineEventHandler::onUserUpdated(const UserUpdatedEngineEvent &event)
{
    // Ending sessions and asking for a sync are independent: a rename does both, a new nickname
    // only the second. Each session is the context object of its own timer, so if it is destroyed
    // within the delay, Qt drops the call and the lambda never uses a dangling pointer.
    const qint64 userId = event.user().userId();
    if (endsSessions(event.user(), event.oldUser())) {
        // Later, so that nothing is deleted while the change is being handled.
        for (UserSession *session : m_server->userSessionPool()->userSessionsByUserId(userId))
            QTimer::singleShot(sessionEndDelayMillis, session,
                               [session] { session->deleteLater(); });
    }
    m_dataSyncRequiredEventSender->addUserIds(
        m_server->engine()->userEngine()->userIdsToNotifyAboutUser(userId));
}

void EngineEventHandler::onUserCreated(qint64 userId)
{
    Engine *engine = m_server->engine();
    // Asked before the user joins any room below. The events of the new memberships add the room
    // mates to the same pending set afterwards.
    m_dataSyncRequiredEventSender->addUserIds(
        engine->userEngine()->userIdsToNotifyAboutUser(userId));
    // Each membership created here emits an event that a nested onEngineEvent handles before the
    // loop goes on. With automatic rooms 10 and 20, both memberships are handled before this
    // method returns.
    for (const Room &room : engine->roomEngine()->allRooms()) {
        if (room.properties().autoAddNewUsersToThisRoom())
            engine->userToRoomRelationEngine()->createUserToRoomRelation(
                UserToRoomRelation(userId, room.roomId(), UserToRoomRelationProperties()));
    }
}

void EngineEventHandler::onUserPictureChanged(qint64 userId)
{
    UserPicture picture = m_server->engine()->userPictureEngine()->userPictureByUserId(userId);
    // No stored picture means it was deleted. The substitute keeps the user id, so clients know
    // whose picture is meant, and has empty image data and zero times.
    if (picture.isNull())
        picture = UserPicture(userId, QByteArray(), UserPictureProperties(), 0, 0);
    TcpConnectionFinder(m_server).byUsersRelatedTo(userId).sendToClients(
        UserPictureChangedEvent(picture));
}

void EngineEventHandler::onTextMessageCreated(const TextMessage &textMessage)
{
    Engine *engine = m_server->engine();
    // Comes before the push checks, so connected clients get the message even when pushes are
    // switched off.
    sendToRoom(textMessage.roomId(), std::make_shared<TextMessageCreatedEvent>(textMessage));
    const UserSessionPool *pool = m_server->userSessionPool();
    // Spares the session search when no push can result: either no session has a device token or
    // the options disable pushes.
    if (!pool->hasUserSessionWithClientDeviceToken() ||
        !engine->serverPropertyEngine()->pushNotificationOptions().isPushNotificationsEnabled())
        return;
    // A member with two devices has two sessions here, and each is judged and notified separately.
    const QList<UserSession *> sessions = pool->userSessionsByRoomIds({textMessage.roomId()});
    for (UserSession *session : sessions) {
        if (!isEligibleForTextMessagePushNotification(session, textMessage))
            continue;
        // Token, encryption key and certificate flag are taken from this very session, as they can
        // differ between two devices of one user.
        m_server->pushNotificationSender()->enqueueTextMessagePushNotification(
            TextMessagePushNotification(session->clientType(), engine, session->clientDeviceToken(),
                                        textMessage, session->userId(),
                                        session->isClientSignedByProductionCertificate(),
                                        session->pushNotificationEncryptionKey()));
    }
}

void EngineEventHandler::sendToRoom(qint64 roomId, NetworkMessagePointer message) const
{
    TcpConnectionFinder(m_server).sendToRoom(roomId, std::move(message));
}
