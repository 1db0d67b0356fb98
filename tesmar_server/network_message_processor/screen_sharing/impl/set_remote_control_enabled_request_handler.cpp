#include "screen_sharing/impl/set_remote_control_enabled_request_handler.h"

#include "messages/screen_sharing/set_remote_control_enabled_response.h"
#include "remote_control/remote_control_access_keeper.h"
#include "sessions/user_session.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetRemoteControlEnabledRequest;
using client_server_protocol::SetRemoteControlEnabledResponse;

namespace network_message_processor_impl {

SetRemoteControlEnabledRequestHandler::SetRemoteControlEnabledRequestHandler(
    const SetRemoteControlEnabledRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetRemoteControlEnabledRequestHandler::handle()
{
    if (UserSession *session = userSession())
        session->remoteControlAccessKeeper()->setRemoteControlEnabled(m_request.roomId(),
                                                                      m_request.enabledUserIds());
    return std::make_unique<SetRemoteControlEnabledResponse>(m_request.requestId(),
                                                             ResponseError());
}

} // namespace network_message_processor_impl
