#include "connection/impl/handshake_request_handler.h"
#include "connection/impl/init_connection_request_handler.h"
#include "connection/impl/login_request_handler.h"
#include "connection/impl/logout_request_handler.h"
#include "connection/impl/ping_request_handler.h"
#include "dispatch/impl/request_handler_registry.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Handshake, ping, binding a connection to a session, login, logout. The pre-login requests
// have no rule: a logged-in user's is unexpected to the permission check.
QList<RequestHandlerEntry> connectionHandlerEntries()
{
    return {
        RequestHandlerEntry::preLogin<HandshakeRequest, HandshakeRequestHandler>(),
        RequestHandlerEntry::preLogin<PingRequest, PingRequestHandler>(),
        RequestHandlerEntry::preLogin<InitConnectionRequest, InitConnectionRequestHandler>(),
        RequestHandlerEntry::session<LogoutRequest, LogoutRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::preLogin<LoginRequest, LoginRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
