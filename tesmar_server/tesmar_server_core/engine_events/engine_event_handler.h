#pragma once

#include "wire/network_message_pointer.h"
#include <QObject>
#include <QtGlobal>

class AttachmentDeletedEngineEvent;
class AttachmentUpdatedEngineEvent;
class DataSyncRequiredEventSender;
class EngineEvent;
class ServerContext;
class ServerPropertyChangedEngineEventHandler;
class TextMessage;
class UserSession;
class UserUpdatedEngineEvent;

namespace client_server_protocol {
class NetworkMessage;
}

// Turns every engine change into the protocol events of the clients it concerns, data-sync
// requests and text-message pushes; adds new users to the rooms that take every new user and
// ends the sessions of a user whose name, password or status changed. Runs inside the engine
// call that made the change, so the events are queued before that request's response. Main
// thread only.
class EngineEventHandler : public QObject
{
    Q_OBJECT

public:
    EngineEventHandler(ServerContext *server, QObject *parent);

    // Whether the session gets a push for the message: a device token, not the author's, and
    // a membership of the room with notifications not muted.
    bool isEligibleForTextMessagePushNotification(UserSession *userSession,
                                                  const TextMessage &textMessage) const;

    // Sent only while the attachment's text message exists.
    void handle(const AttachmentUpdatedEngineEvent &event);
    void handle(const AttachmentDeletedEngineEvent &event);

public slots:
    void onEngineEvent(const EngineEvent &engineEvent);

private:
    void onUserCreated(qint64 userId);
    void onUserUpdated(const UserUpdatedEngineEvent &event);
    void onUserPictureChanged(qint64 userId);
    void onTextMessageCreated(const TextMessage &textMessage);
    // To the newest connection of each session of every member.
    void sendToRoom(qint64 roomId, NetworkMessagePointer message) const;

    ServerContext *m_server;
    DataSyncRequiredEventSender *m_dataSyncRequiredEventSender;
    ServerPropertyChangedEngineEventHandler *m_serverPropertyChangedEngineEventHandler;
};
