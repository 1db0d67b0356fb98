#include "dispatch/impl/request_handler_registry.h"
#include "session_administration/impl/delete_user_session_request_handler.h"
#include "session_administration/impl/renew_web_api_access_token_request_handler.h"
#include "session_administration/impl/user_session_infos_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// User sessions and web API access tokens.
QList<RequestHandlerEntry> sessionAdministrationHandlerEntries()
{
    return {
        RequestHandlerEntry::session<UserSessionInfosRequest, UserSessionInfosRequestHandler>(),
        RequestHandlerEntry::session<DeleteUserSessionRequest, DeleteUserSessionRequestHandler>(),
        RequestHandlerEntry::session<RenewWebApiAccessTokenRequest,
                                     RenewWebApiAccessTokenRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
