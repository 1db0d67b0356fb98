/*
 * Reads and writes the server-wide default permission sets through two class templates, one for
 * queries and one for changes. The aliases at the end bind each template to a request, a response,
 * a permission type and the ServerPropertyEngine methods to call, so a handler's whole behaviour
 * is fixed at compile time. The templates carry no Q_OBJECT, since moc does not support class
 * templates; signals or slots of their own would need a non-template base.
 */
#pragma once

#include "engine.h"
#include "handlers/request_handler.h"
#include "messages/permissions/basic_global_permissions_request.h"
#include "messages/permissions/basic_global_permissions_response.h"
#include "messages/permissions/basic_private_room_permissions_request.h"
#include "messages/permissions/basic_private_room_permissions_response.h"
#include "messages/permissions/basic_public_room_permissions_request.h"
#include "messages/permissions/basic_public_room_permissions_response.h"
#include "messages/permissions/set_basic_global_permissions_request.h"
#include "messages/permissions/set_basic_global_permissions_response.h"
#include "messages/permissions/set_basic_private_room_permissions_request.h"
#include "messages/permissions/set_basic_private_room_permissions_response.h"
#include "messages/permissions/set_basic_public_room_permissions_request.h"
#include "messages/permissions/set_basic_public_room_permissions_response.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"

namespace network_message_processor_impl {

// Answers one of the server-wide default permission sets.
template <class Request, class Response, class Permissions,
          Permissions (ServerPropertyEngine::*get)()>
class BasicPermissionsRequestHandler : public RequestHandler
{
public:
    explicit BasicPermissionsRequestHandler(const Request &request)
        : m_request(request)
    {
    }

    // The return type is spelled with its namespace because the template parameter Response hides
    // the protocol's base class of that name. The concrete response converts to a pointer to that
    // base on return.
    std::unique_ptr<client_server_protocol::Response> handle() override
    {
        // The parentheses around the ->* expression are required, as a call binds tighter than
        // ->*. For BasicGlobalPermissionsRequest this line calls basicGlobalPermissions() on the
        // engine and puts the result in the response.
        return std::make_unique<Response>(m_request.requestId(),
                                          (context()->engine()->serverPropertyEngine()->*get)());
    }

private:
    Request m_request;
};

// Stores one of the server-wide default permission sets as sent; the engine announces it only
// when it differs from the stored one.
template <class Request, class Response, class Permissions,
          const Permissions &(Request::*value)() const,
          void (ServerPropertyEngine::*set)(const Permissions &)>
class SetBasicPermissionsRequestHandler : public RequestHandler
{
public:
    // Copies the request, so the permissions read from it in handle() stay valid as long as the
    // handler lives.
    explicit SetBasicPermissionsRequestHandler(const Request &request)
        : m_request(request)
    {
    }

    // Takes the permission set out of the request with one member pointer and hands it to the
    // engine with the other. Public and private room sets share the type RoomPermissions, so an
    // alias that names the wrong engine setter still compiles; check the pair when adding or
    // editing one.
    std::unique_ptr<client_server_protocol::Response> handle() override
    {
        (context()->engine()->serverPropertyEngine()->*set)((m_request.*value)());
        // The setter returns nothing, so the response always carries a default-constructed error.
        return std::make_unique<Response>(m_request.requestId(),
                                          client_server_protocol::ResponseError());
    }

private:
    Request m_request;
};

using BasicGlobalPermissionsRequestHandler =
    BasicPermissionsRequestHandler<client_server_protocol::BasicGlobalPermissionsRequest,
                                   client_server_protocol::BasicGlobalPermissionsResponse,
                                   GlobalPermissions,
                                   &ServerPropertyEngine::basicGlobalPermissions>;
using BasicPublicRoomPermissionsRequestHandler =
    BasicPermissionsRequestHandler<client_server_protocol::BasicPublicRoomPermissionsRequest,
                                   client_server_protocol::BasicPublicRoomPermissionsResponse,
                                   RoomPermissions,
                                   &ServerPropertyEngine::basicPublicRoomPermissions>;
using BasicPrivateRoomPermissionsRequestHandler =
    BasicPermissionsRequestHandler<client_server_protocol::BasicPrivateRoomPermissionsRequest,
                                   client_server_protocol::BasicPrivateRoomPermissionsResponse,
                                   RoomPermissions,
                                   &ServerPropertyEngine::basicPrivateRoomPermissions>;

using SetBasicGlobalPermissionsRequestHandler = SetBasicPermissionsRequestHandler<
    client_server_protocol::SetBasicGlobalPermissionsRequest,
    client_server_protocol::SetBasicGlobalPermissionsResponse, GlobalPermissions,
    &client_server_protocol::SetBasicGlobalPermissionsRequest::basicGlobalPermissions,
    &ServerPropertyEngine::setBasicGlobalPermissions>;
using SetBasicPublicRoomPermissionsRequestHandler = SetBasicPermissionsRequestHandler<
    client_server_protocol::SetBasicPublicRoomPermissionsRequest,
    client_server_protocol::SetBasicPublicRoomPermissionsResponse, RoomPermissions,
    &client_server_protocol::SetBasicPublicRoomPermissionsRequest::basicPublicRoomPermissions,
    &ServerPropertyEngine::setBasicPublicRoomPermissions>;
using SetBasicPrivateRoomPermissionsRequestHandler = SetBasicPermissionsRequestHandler<
    client_server_protocol::SetBasicPrivateRoomPermissionsRequest,
    client_server_protocol::SetBasicPrivateRoomPermissionsResponse, RoomPermissions,
    &client_server_protocol::SetBasicPrivateRoomPermissionsRequest::basicPrivateRoomPermissions,
    &ServerPropertyEngine::setBasicPrivateRoomPermissions>;

} // namespace network_message_processor_impl
