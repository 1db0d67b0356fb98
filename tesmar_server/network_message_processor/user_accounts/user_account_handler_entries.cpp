#include "dispatch/impl/request_handler_registry.h"
#include "user_accounts/impl/create_user_request_handler.h"
#include "user_accounts/impl/force_user_to_change_its_password_request_handler.h"
#include "user_accounts/impl/set_user_name_request_handler.h"
#include "user_accounts/impl/set_user_password_request_handler.h"
#include "user_accounts/impl/user_change_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Creating users and changing their names, passwords, profiles, roles and statuses.
QList<RequestHandlerEntry> userAccountHandlerEntries()
{
    using E = RequestHandlerEntry;
    return {
        E::session<CreateUserRequest, CreateUserRequestHandler>(),
        E::session<SetUserNameRequest, SetUserNameRequestHandler>(),
        E::session<SetUserPasswordRequest, SetUserPasswordRequestHandler>(),
        E::session<ForceUserToChangeItsPasswordRequest,
                   ForceUserToChangeItsPasswordRequestHandler>(),
        E::session<SetUserStatusRequest, SetUserStatusRequestHandler>(),
        E::session<SetUserAdminRoleRequest, SetUserAdminRoleRequestHandler>(),
        E::session<SetUserProfileFieldsRequest, SetUserProfileFieldsRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
