#include "dispatch/impl/request_handler_registry.h"
#include "server_administration/impl/delete_server_crash_reports_request_handler.h"
#include "server_administration/impl/directory_server_options_request_handler.h"
#include "server_administration/impl/push_notification_options_request_handler.h"
#include "server_administration/impl/server_crash_reports_request_handler.h"
#include "server_administration/impl/server_health_request_handler.h"
#include "server_administration/impl/server_ssl_options_request_handler.h"
#include "server_administration/impl/set_directory_server_options_request_handler.h"
#include "server_administration/impl/set_server_ssl_options_request_handler.h"
#include "server_administration/impl/simulate_server_crash_request_handler.h"
#include "server_administration/impl/smtp_server_options_request_handler.h"
#include "server_administration/impl/test_push_notification_request_handler.h"
#include "server_administration/impl/user_self_registration_options_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// TLS, directory server, SMTP, push and self-registration options, test pushes, server health,
// the crash simulation and crash reports.
QList<RequestHandlerEntry> serverAdministrationHandlerEntries()
{
    return {
        RequestHandlerEntry::session<UserSelfRegistrationOptionsRequest,
                                     UserSelfRegistrationOptionsRequestHandler>(),
        RequestHandlerEntry::session<SetUserSelfRegistrationOptionsRequest,
                                     SetUserSelfRegistrationOptionsRequestHandler>(),
        RequestHandlerEntry::session<SetSmtpServerOptionsRequest,
                                     SetSmtpServerOptionsRequestHandler>(),
        RequestHandlerEntry::session<SmtpServerOptionsRequest, SmtpServerOptionsRequestHandler>(),
        RequestHandlerEntry::session<SetPushNotificationOptionsRequest,
                                     SetPushNotificationOptionsRequestHandler>(),
        RequestHandlerEntry::session<PushNotificationOptionsRequest,
                                     PushNotificationOptionsRequestHandler>(),
        RequestHandlerEntry::session<TestPushNotificationRequest,
                                     TestPushNotificationRequestHandler>(),
        RequestHandlerEntry::session<DirectoryServerOptionsRequest,
                                     DirectoryServerOptionsRequestHandler>(),
        RequestHandlerEntry::session<SetDirectoryServerOptionsRequest,
                                     SetDirectoryServerOptionsRequestHandler>(),
        RequestHandlerEntry::session<ServerSslOptionsRequest, ServerSslOptionsRequestHandler>(),
        RequestHandlerEntry::session<SetServerSslOptionsRequest,
                                     SetServerSslOptionsRequestHandler>(),
        RequestHandlerEntry::session<ServerHealthRequest, ServerHealthRequestHandler>(),
        RequestHandlerEntry::session<SimulateServerCrashRequest,
                                     SimulateServerCrashRequestHandler>(),
        RequestHandlerEntry::session<ServerCrashReportsRequest, ServerCrashReportsRequestHandler>(),
        RequestHandlerEntry::session<DeleteServerCrashReportsRequest,
                                     DeleteServerCrashReportsRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
