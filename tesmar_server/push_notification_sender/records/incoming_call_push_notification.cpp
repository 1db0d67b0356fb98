#include "records/incoming_call_push_notification.h"

#include "engine.h"
#include "server_properties/server_property_engine.h"
#include "users/user_engine.h"

IncomingCallPushNotification::IncomingCallPushNotification(
    const ClientType &clientType, Engine *engine, const QString &deviceToken,
    const QByteArray &callId, qint64 roomId, qint64 callerUserId, qint64 calleeUserId,
    bool isClientSignedByProductionCertificate, const QByteArray &pushNotificationEncryptionKey)
    : PushNotificationTarget(clientType, deviceToken, engine->serverPropertyEngine()->serverId(),
                             isClientSignedByProductionCertificate, pushNotificationEncryptionKey)
    , m_callId(callId)
    , m_callerUserId(callerUserId)
    , m_calleeUserId(calleeUserId)
    , m_roomId(roomId)
{
    const User caller = engine->userEngine()->userById(callerUserId);
    if (!caller.isNull())
        m_callerUserName = caller.displayName();
}
