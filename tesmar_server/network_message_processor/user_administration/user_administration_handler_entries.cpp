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
#include "users/can_renew_web_api_access_token_permission_watcher.h"
#include "users/search_user_permission_watcher.h"
#include "users/set_user_admin_role_permission_watcher.h"
#include "users/set_user_password_permission_watcher.h"
#include "users/set_user_status_permission_watcher.h"
#include "users/update_user_profile_permission_watcher.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Creating and importing users, changing their names, passwords, profiles, roles, statuses and
// pictures, user search, web API access tokens.
QList<RequestHandlerEntry> userAdministrationHandlerEntries()
{
    using C = const PermissionChecker &;
    using UpdateUserProfile = UpdateUserProfilePermissionWatcher;
    return {
        RequestHandlerEntry::session<CreateUserRequest, CreateUserRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<SetUserNameRequest, SetUserNameRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<SetUserPasswordRequest, SetUserPasswordRequestHandler>(
            watchTarget<SetUserPasswordPermissionWatcher>(&SetUserPasswordRequest::userId)),
        RequestHandlerEntry::session<ForceUserToChangeItsPasswordRequest,
                                     ForceUserToChangeItsPasswordRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<SetUserStatusRequest, SetUserStatusRequestHandler>(
            [](C checker, const SetUserStatusRequest &request) {
                return checker.watch<SetUserStatusPermissionWatcher>(
                    request.userId(), UserStatus::allValues(), request.userStatus());
            }),
        RequestHandlerEntry::session<SetUserAdminRoleRequest,
                                     SetUserAdminRoleRequestHandler>( // This watcher takes the
                                                                      // requester before the new
                                                                      // role.
            [](C checker, const SetUserAdminRoleRequest &request) {
                return SetUserAdminRolePermissionWatcher(request.userId(), checker.userId(),
                                                         request.isAdmin(), checker.engine(),
                                                         nullptr)
                    .permission();
            }),
        RequestHandlerEntry::session<SetUserProfileFieldsRequest,
                                     SetUserProfileFieldsRequestHandler>(
            watchTarget<UpdateUserProfile>(&SetUserProfileFieldsRequest::userId)),
        RequestHandlerEntry::session<SearchUserRequest, SearchUserRequestHandler>(
            [](C checker, const SearchUserRequest &) {
                return checker.watch<SearchUserPermissionWatcher>();
            }),
        RequestHandlerEntry::session<SetUserPictureRequest, SetUserPictureRequestHandler>(
            watchTarget<UpdateUserProfile>(&SetUserPictureRequest::userId)),
        RequestHandlerEntry::session<ImportUsersRequest, ImportUsersRequestHandler>(&adminOnly),
        RequestHandlerEntry::session<RenewWebApiAccessTokenRequest,
                                     RenewWebApiAccessTokenRequestHandler>(
            watchTarget<CanRenewWebApiAccessTokenPermissionWatcher>(
                &RenewWebApiAccessTokenRequest::targetUserId)),
    };
}

} // namespace network_message_processor_impl
