/*
 * Builds the table that pairs administration requests with the handler classes that answer them.
 * Every entry is made with RequestHandlerEntry::session and is given the adminOnly check, so the
 * permission rule stands beside the request it guards and not inside the handlers. The list is
 * returned by value and built anew on each call, so it holds no state between calls. The
 * self-registration pair are aliases of the shared options templates, yet they are listed in the
 * same way as the other handlers.
 */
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
    // The request type comes first and its handler second, and the two are paired by hand, so a
    // new request needs an entry of its own here. The check is passed as a function pointer in
    // each entry; an entry written with another check would open that request to other users. For
    // example, a ServerHealthRequest from a user who is no administrator is answered "Permission
    // denied: Admin rights required.", while the administrator who sends the same request gets the
    // health figures.
    return {
        RequestHandlerEntry::session<UserSelfRegistrationOptionsRequest,
                                     UserSelfRegistrationOptionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<SetUserSelfRegistrationOptionsRequest,
                                     SetUserSelfRegistrationOptionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<SetSmtpServerOptionsRequest,
                                     SetSmtpServerOptionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<SmtpServerOptionsRequest, SmtpServerOptionsRequestHandler>(
            &adminOnly),
        RequestHandlerEntry::session<SetPushNotificationOptionsRequest,
                                     SetPushNotificationOptionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<PushNotificationOptionsRequest,
                                     PushNotificationOptionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<TestPushNotificationRequest,
                                     TestPushNotificationRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<DirectoryServerOptionsRequest,
                                     DirectoryServerOptionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<SetDirectoryServerOptionsRequest,
                                     SetDirectoryServerOptionsRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<ServerSslOptionsRequest, ServerSslOptionsRequestHandler>(
            &adminOnly),
        RequestHandlerEntry::session<SetServerSslOptionsRequest, SetServerSslOptionsRequestHandler>(
            &adminOnly),
        RequestHandlerEntry::session<ServerHealthRequest, ServerHealthRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<SimulateServerCrashRequest, SimulateServerCrashRequestHandler>(
            &adminOnly),
        RequestHandlerEntry::session<ServerCrashReportsRequest, ServerCrashReportsRequestHandler>(
            &adminOnly),
        RequestHandlerEntry::session<DeleteServerCrashReportsRequest,
                                     DeleteServerCrashReportsRequestHandler>(&adminOnly),
    };
}

} // namespace network_message_processor_impl
