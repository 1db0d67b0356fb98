#pragma once

#include "options/directory_server_options.h"
#include "options/push_notification_options.h"
#include "options/self_signed_ssl_certificate_options.h"
#include "options/server_ssl_options.h"
#include "options/smtp_server_options.h"
#include "options/user_self_registration_options.h"
#include "permissions/global_permissions.h"
#include "permissions/room_permissions.h"
#include "records/web_api_access_tokens.h"

#include <QByteArray>
#include <QObject>

// The typed server settings in slot order, a getter and a setter each:
// STORED(Type, getter, setter, ServerPropertyType, ServerProperty's to..., ServerProperty's
// from...), and MADE(...) for the server id, which its getter makes on the first read.
// Where nothing is stored, a getter gives for the permission sets every permission Granted (as
// it does for a permission stored as Inherited), an empty token set, the options' defaults, a
// null certificate record; the server id getter makes 16 random bytes and stores them, and gives
// the same bytes from then on. Setting an empty server id makes the next read make a new one.
#define TESMAR_SERVER_PROPERTIES(STORED, MADE)                                                     \
    STORED(GlobalPermissions, basicGlobalPermissions, setBasicGlobalPermissions,                   \
           BasicGlobalPermissions, toBasicGlobalPermissions, fromBasicGlobalPermissions)           \
    STORED(RoomPermissions, basicPublicRoomPermissions, setBasicPublicRoomPermissions,             \
           BasicPublicRoomPermissions, toBasicPublicRoomPermissions,                               \
           fromBasicPublicRoomPermissions)                                                         \
    STORED(RoomPermissions, basicPrivateRoomPermissions, setBasicPrivateRoomPermissions,           \
           BasicPrivateRoomPermissions, toBasicPrivateRoomPermissions,                             \
           fromBasicPrivateRoomPermissions)                                                        \
    STORED(WebApiAccessTokens, webApiAccessTokens, setWebApiAccessTokens, WebApiAccessTokens,      \
           toWebApiAccessTokens, fromWebApiAccessTokens)                                           \
    STORED(ServerSslOptions, serverSslOptions, setServerSslOptions, ServerSslOptions,              \
           toServerSslOptions, fromServerSslOptions)                                               \
    STORED(PushNotificationOptions, pushNotificationOptions, setPushNotificationOptions,           \
           PushNotificationOptions, toPushNotificationOptions, fromPushNotificationOptions)        \
    STORED(DirectoryServerOptions, directoryServerOptions, setDirectoryServerOptions,              \
           DirectoryServerOptions, toDirectoryServerOptions, fromDirectoryServerOptions)           \
    STORED(SmtpServerOptions, smtpServerOptions, setSmtpServerOptions, SmtpServerOptions,          \
           toSmtpServerOptions, fromSmtpServerOptions)                                             \
    STORED(UserSelfRegistrationOptions, userSelfRegistrationOptions,                               \
           setUserSelfRegistrationOptions, UserSelfRegistrationOptions,                            \
           toUserSelfRegistrationOptions, fromUserSelfRegistrationOptions)                         \
    MADE(QByteArray, serverId, setServerId, TesmarServerId, toTesmarServerId, fromTesmarServerId)  \
    STORED(SelfSignedSslCertificateOptions, selfSignedSslCertificateOptions,                       \
           setSelfSignedSslCertificateOptions, SelfSignedSslCertificateOptions,                    \
           toSelfSignedSslCertificateOptions, fromSelfSignedSslCertificateOptions)

// Typed access to the server's settings. A setter stores and announces a value only when it
// differs from the stored one.
class ServerPropertyEngine : public QObject
{
public:
    explicit ServerPropertyEngine(QObject *parent = nullptr);

#define TESMAR_SERVER_PROPERTY_ENGINE_OPERATIONS(Type, getter, setter, ...)                        \
    virtual Type getter() = 0;                                                                     \
    virtual void setter(const Type &value) = 0;
    TESMAR_SERVER_PROPERTIES(TESMAR_SERVER_PROPERTY_ENGINE_OPERATIONS,
                             TESMAR_SERVER_PROPERTY_ENGINE_OPERATIONS)
#undef TESMAR_SERVER_PROPERTY_ENGINE_OPERATIONS
};
