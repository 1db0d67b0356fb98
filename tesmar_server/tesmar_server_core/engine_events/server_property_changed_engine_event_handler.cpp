/*
 * Maps the type of a changed property to one announcement and its audience: permissions go to all
 * connections, option records through sendToAdmins. For three kinds of options an overload of
 * withoutPassword first builds a copy, so the engine's own record stays as it was. Except for the
 * SMTP options, values are read from the property engine during handling and not from the event,
 * which relies on the engine already holding the new value.
 */
#include "engine_events/server_property_changed_engine_event_handler.h"

#include "connections/tcp_connection_finder.h"
#include "engine.h"
#include "events/server_property_changed_engine_event.h"
#include "messages/server_setting_events/basic_global_permissions_changed_event.h"
#include "messages/server_setting_events/basic_private_room_permissions_changed_event.h"
#include "messages/server_setting_events/basic_public_room_permissions_changed_event.h"
#include "messages/server_setting_events/directory_server_options_changed_event.h"
#include "messages/server_setting_events/push_notification_options_changed_event.h"
#include "messages/server_setting_events/server_ssl_options_changed_event.h"
#include "messages/server_setting_events/smtp_server_options_changed_event.h"
#include "records/user_set.h"
#include "server_context.h"
#include "server_properties/server_property_engine.h"
#include "users/user_engine.h"

using namespace client_server_protocol;

namespace {

// Null options are returned as they are, because a record rebuilt from their fields might no
// longer count as null. The arguments are positional; the password is the last one.
ServerSslOptions withoutPassword(const ServerSslOptions &options)
{
    if (options.isNull())
        return options;
    return ServerSslOptions(options.isUseCaCertificateForSsl(), options.caCertificateInPem(),
                            options.caCertificatePrivateKey(), QString());
}

// The password's place is right after the admin DN. A field added to the record has to be passed
// on here too, or the announced copy would lack it.
DirectoryServerOptions withoutPassword(const DirectoryServerOptions &options)
{
    if (options.isNull())
        return options;
    return DirectoryServerOptions(
        options.isDirectoryServerEnabled(), options.hostPort(), options.isSslEnabled(),
        options.adminDn(), QString(), options.baseDnForUserAuth(), options.attrNameForUserAuth(),
        options.isUserSyncEnabled(), options.userSyncIntervalInMillis(), options.fieldMapping());
}

// The empty string takes the password's place after the user name; the other fields are copied, so
// administrators see the settings as configured.
SmtpServerOptions withoutPassword(const SmtpServerOptions &options)
{
    if (options.isNull())
        return options;
    return SmtpServerOptions(options.smtpServerHost(), options.smtpServerPort(), options.userName(),
                             QString(), options.senderEmail(), options.senderDisplayName(),
                             options.useSmtpsProtocol(),
                             options.isUnencryptedSmtpConnectionAllowed());
}

} // namespace

ServerPropertyChangedEngineEventHandler::ServerPropertyChangedEngineEventHandler(
    ServerContext *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
}

void ServerPropertyChangedEngineEventHandler::handle(const ServerPropertyChangedEngineEvent &event)
{
    ServerPropertyEngine *properties = m_server->engine()->serverPropertyEngine();
    const TcpConnectionFinder finder(m_server);
    switch (event.serverProperty().type().value()) {
    case ServerPropertyType::BasicGlobalPermissions:
        finder.all().sendToClients(
            BasicGlobalPermissionsChangedEvent(properties->basicGlobalPermissions()));
        break;
    case ServerPropertyType::BasicPublicRoomPermissions:
        finder.all().sendToClients(
            BasicPublicRoomPermissionsChangedEvent(properties->basicPublicRoomPermissions()));
        break;
    case ServerPropertyType::BasicPrivateRoomPermissions:
        finder.all().sendToClients(
            BasicPrivateRoomPermissionsChangedEvent(properties->basicPrivateRoomPermissions()));
        break;
    case ServerPropertyType::ServerSslOptions:
        sendToAdmins(std::make_shared<ServerSslOptionsChangedEvent>(
            withoutPassword(properties->serverSslOptions())));
        break;
    case ServerPropertyType::PushNotificationOptions:
        sendToAdmins(std::make_shared<PushNotificationOptionsChangedEvent>(
            properties->pushNotificationOptions()));
        break;
    case ServerPropertyType::DirectoryServerOptions:
        sendToAdmins(std::make_shared<DirectoryServerOptionsChangedEvent>(
            withoutPassword(properties->directoryServerOptions())));
        break;
    // The value comes from the event itself, whereas the cases above ask the property engine.
    case ServerPropertyType::SmtpServerOptions:
        // The administrator's read request gives the stored password back; this only informs.
        sendToAdmins(std::make_shared<SmtpServerOptionsChangedEvent>(
            withoutPassword(event.serverProperty().toSmtpServerOptions())));
        break;
    // Changes of other property types are not announced to clients.
    default:
        break;
    }
}

void ServerPropertyChangedEngineEventHandler::sendToAdmins(NetworkMessagePointer message)
{
    // Looked up anew for each message, so a user who has gained or lost the role since the last
    // one is treated by the current record.
    const UserSet admins = m_server->engine()->userEngine()->allUsers().usersByAdminRole(true);
    TcpConnectionFinder(m_server)
        .byUserIds(admins.userIds().values())
        .sendToClients(std::move(message));
}
