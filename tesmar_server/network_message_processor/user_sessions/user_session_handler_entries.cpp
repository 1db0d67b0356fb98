#include "dispatch/impl/request_handler_registry.h"
#include "engine.h"
#include "user_sessions/impl/delete_user_session_request_handler.h"
#include "user_sessions/impl/user_session_infos_request_handler.h"
#include "users/user_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// The sessions of a user, listed and ended.
QList<RequestHandlerEntry> userSessionHandlerEntries()
{
    return {
        RequestHandlerEntry::session<UserSessionInfosRequest, UserSessionInfosRequestHandler>(
            [](const PermissionChecker &checker, const UserSessionInfosRequest &request) {
                // The requester's own, or any for an administrator of any status.
                const bool isGranted =
                    request.userId() == checker.userId() ||
                    checker.engine()->userEngine()->userById(checker.userId()).isAdmin();
                return Permission(isGranted, QString());
            }),
        RequestHandlerEntry::session<DeleteUserSessionRequest, DeleteUserSessionRequestHandler>(
            &alwaysGranted),
    };
}

} // namespace network_message_processor_impl
