/*
 * Handles requests that change part of a stored user with one shared template: look the user up,
 * apply a change function, store the result, answer. The change functions build a full user from
 * the stored one and the request, and do no lookup or storing themselves. The aliases at the end
 * bind a request type, its response type and a change function into a handler. A further request
 * of this kind needs just a change function and an alias.
 */
#pragma once

#include "engine.h"
#include "engine_error_texts.h"
#include "handlers/impl/changed_user.h"
#include "handlers/request_handler.h"
#include "messages/user_administration/set_user_admin_role_request.h"
#include "messages/user_administration/set_user_admin_role_response.h"
#include "messages/user_administration/set_user_profile_fields_request.h"
#include "messages/user_administration/set_user_profile_fields_response.h"
#include "messages/user_administration/set_user_status_request.h"
#include "messages/user_administration/set_user_status_response.h"
#include "records/user.h"
#include "server/tesmar_server.h"
#include "users/user_engine.h"

namespace network_message_processor_impl {

// Stores the user the request names with the request's change.
template <class Request, class Response, User (*change)(const User &stored, const Request &request)>
class UserChangeRequestHandler : public RequestHandler
{
public:
    // There is no Q_OBJECT here, unlike in the plain handlers, because Qt's moc does not support
    // class templates.
    explicit UserChangeRequestHandler(const Request &request)
        : m_request(request)
    {
    }

    // Inside the class, Response means the template parameter, so the base type in the return type
    // needs its namespace. The concrete response must derive from that base for the returned
    // pointer to convert.
    std::unique_ptr<client_server_protocol::Response> handle() override
    {
        UserEngine *userEngine = context()->engine()->userEngine();
        const User user = userEngine->userById(m_request.userId());
        if (user.isNull()) {
            return std::make_unique<Response>(
                m_request.requestId(),
                client_server_protocol::ResponseError(userNotFoundErrorText(m_request.userId())));
        }
        // The change function is reached only with a stored user, so it need not handle a null
        // one. It must return the complete user, since its result is what gets stored.
        userEngine->updateUser(change(user, m_request));
        return std::make_unique<Response>(m_request.requestId(),
                                          client_server_protocol::ResponseError());
    }

private:
    // The handler keeps its own copy, so the caller's request need not outlive the constructor.
    Request m_request;
};

namespace user_change {

// The values not being changed are passed on from the stored user; one left out here would not
// survive the update.
inline User status(const User &user, const client_server_protocol::SetUserStatusRequest &request)
{
    return changedUser(user, user.userName(), user.passwordHash(), request.userStatus(),
                       user.isAdmin(), user.properties());
}

inline User adminRole(const User &user,
                      const client_server_protocol::SetUserAdminRoleRequest &request)
{
    return changedUser(user, user.userName(), user.passwordHash(), user.status(), request.isAdmin(),
                       user.properties());
}

// The profile fields from the request, its first e-mail address only; the permissions and the
// account flags stay.
inline User profileFields(const User &user,
                          const client_server_protocol::SetUserProfileFieldsRequest &request)
{
    const UserProperties &fields = request.userProfileFields();
    // Starting from the stored properties keeps whatever is not set below. A new profile field
    // therefore stays unchanged by this request until a setter for it is added here.
    UserProperties properties = user.properties();
    properties.setTitle(fields.title());
    properties.setFirstName(fields.firstName());
    properties.setMiddleName(fields.middleName());
    properties.setLastName(fields.lastName());
    properties.setNickname(fields.nickname());
    properties.setDateOfBirth(fields.dateOfBirth());
    properties.setJobTitle(fields.jobTitle());
    properties.setJobDepartment(fields.jobDepartment());
    properties.setJobDescription(fields.jobDescription());
    properties.setPhoneNumbers(fields.phoneNumbers());
    // Uses the single-address accessors: of a, b and c only a is stored, and the addresses stored
    // before are replaced too.
    properties.setEmailAddress(fields.emailAddress());
    properties.setSocialProfileUrls(fields.socialProfileUrls());
    properties.setPostalAddresses(fields.postalAddresses());
    return changedUser(user, user.userName(), user.passwordHash(), user.status(), user.isAdmin(),
                       properties);
}

} // namespace user_change

using SetUserStatusRequestHandler =
    UserChangeRequestHandler<client_server_protocol::SetUserStatusRequest,
                             client_server_protocol::SetUserStatusResponse, &user_change::status>;
using SetUserAdminRoleRequestHandler =
    UserChangeRequestHandler<client_server_protocol::SetUserAdminRoleRequest,
                             client_server_protocol::SetUserAdminRoleResponse,
                             &user_change::adminRole>;
using SetUserProfileFieldsRequestHandler =
    UserChangeRequestHandler<client_server_protocol::SetUserProfileFieldsRequest,
                             client_server_protocol::SetUserProfileFieldsResponse,
                             &user_change::profileFields>;

} // namespace network_message_processor_impl
