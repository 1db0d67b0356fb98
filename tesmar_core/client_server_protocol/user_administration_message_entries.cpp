#include "create_user_request.h"
#include "import_users_request.h"
#include "network_message_registry.h"
#include "renew_web_api_access_token_request.h"
#include "set_user_admin_role_request.h"
#include "set_user_name_request.h"
#include "set_user_password_request.h"
#include "set_user_profile_fields_request.h"
#include "set_user_status_request.h"

namespace client_server_protocol::network_message_registry_impl {

// Creating users, user names, passwords, profiles, roles, status, imports and web API tokens.
QList<NetworkMessageRegistry::Entry> userAdministrationMessageEntries()
{
    using Registry = NetworkMessageRegistry;
    using Type = NetworkMessageType;
    return {
        Registry::message<CreateUserRequest>(),
        Registry::message<SetUserNameRequest>(),
        Registry::message<SetUserPasswordRequest>(),
        Registry::message<SetUserProfileFieldsRequest>(),
        Registry::errorResponse<SetUserProfileFieldsResponse>(Type::SetUserProfileFieldsRequest),
        Registry::message<SetUserAdminRoleRequest>(),
        Registry::errorResponse<SetUserAdminRoleResponse>(Type::SetUserAdminRoleRequest),
        Registry::message<SetUserStatusRequest>(),
        Registry::errorResponse<SetUserStatusResponse>(Type::SetUserStatusRequest),
        Registry::message<RenewWebApiAccessTokenRequest>(),
        Registry::message<ImportUsersRequest>(),
        Registry::message<ImportUsersResponse>(),
    };
}

} // namespace client_server_protocol::network_message_registry_impl
