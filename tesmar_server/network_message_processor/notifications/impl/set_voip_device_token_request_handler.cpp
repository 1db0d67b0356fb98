/*
 * Puts the device token from the request on the user's session and returns the response directly
 * from handle().
 */
#include "notifications/impl/set_voip_device_token_request_handler.h"

#include "messages/notifications/set_voip_device_token_response.h"
#include "sessions/user_session.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetVoIPDeviceTokenRequest;
using client_server_protocol::SetVoIPDeviceTokenResponse;

namespace network_message_processor_impl {

SetVoIPDeviceTokenRequestHandler::SetVoIPDeviceTokenRequestHandler(
    const SetVoIPDeviceTokenRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetVoIPDeviceTokenRequestHandler::handle()
{
    // The token is kept on the session object, so without a session there is nowhere to put it and
    // the step is skipped.
    if (UserSession *session = userSession())
        session->setVoIpDeviceToken(m_request.voIPDeviceToken());
    return std::make_unique<SetVoIPDeviceTokenResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl
