#include "dispatch/impl/request_handler_registry.h"
#include "user_administration/impl/create_user_request_handler.h"
#include "user_administration/impl/force_user_to_change_its_password_request_handler.h"
#include "user_administration/impl/import_users_request_handler.h"
#include "user_administration/impl/renew_web_api_access_token_request_handler.h"
#include "user_administration/impl/search_user_request_handler.h"
#include "user_administration/impl/set_user_name_request_handler.h"
#include "user_administration/impl/set_user_password_request_handler.h"
#include "user_administration/impl/set_user_picture_request_handler.h"
#include "user_administration/impl/user_change_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Creating and importing users, changing their names, passwords, profiles, roles, statuses and
// pictures, user search, web API access tokens.
QList<RequestHandlerEntry> userAdministrationHandlerEntries()
{
    return {
        RequestHandlerEntry::session<CreateUserRequest, CreateUserRequestHandler>(),
        RequestHandlerEntry::session<SetUserNameRequest, SetUserNameRequestHandler>(),
        RequestHandlerEntry::session<SetUserPasswordRequest, SetUserPasswordRequestHandler>(),
        RequestHandlerEntry::session<ForceUserToChangeItsPasswordRequest,
                                     ForceUserToChangeItsPasswordRequestHandler>(),
        RequestHandlerEntry::session<SetUserStatusRequest, SetUserStatusRequestHandler>(),
        RequestHandlerEntry::session<SetUserAdminRoleRequest, SetUserAdminRoleRequestHandler>(),
        RequestHandlerEntry::session<SetUserProfileFieldsRequest,
                                     SetUserProfileFieldsRequestHandler>(),
        RequestHandlerEntry::session<SearchUserRequest, SearchUserRequestHandler>(),
        RequestHandlerEntry::session<SetUserPictureRequest, SetUserPictureRequestHandler>(),
        RequestHandlerEntry::session<ImportUsersRequest, ImportUsersRequestHandler>(),
        RequestHandlerEntry::session<RenewWebApiAccessTokenRequest,
                                     RenewWebApiAccessTokenRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
