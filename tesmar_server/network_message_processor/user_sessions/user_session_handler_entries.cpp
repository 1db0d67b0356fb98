#include "dispatch/impl/request_handler_registry.h"
#include "user_sessions/impl/delete_user_session_request_handler.h"
#include "user_sessions/impl/user_session_infos_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// The sessions of a user, listed and ended.
QList<RequestHandlerEntry> userSessionHandlerEntries()
{
    return {
        RequestHandlerEntry::session<UserSessionInfosRequest, UserSessionInfosRequestHandler>(),
        RequestHandlerEntry::session<DeleteUserSessionRequest, DeleteUserSessionRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
