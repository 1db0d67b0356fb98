#include "screen_sharing/impl/send_screen_video_frame_request_handler.h"

#include "connections/tcp_connection_finder.h"
#include "messages/screen_sharing/screen_video_frame_event.h"
#include "messages/screen_sharing/send_screen_video_frame_response.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"
#include "tcp_connection_list.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SendScreenVideoFrameRequest;
using client_server_protocol::SendScreenVideoFrameResponse;

namespace network_message_processor_impl {

SendScreenVideoFrameRequestHandler::SendScreenVideoFrameRequestHandler(
    const SendScreenVideoFrameRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SendScreenVideoFrameRequestHandler::handle()
{
    if (UserSession *session = userSession()) {
        TcpConnectionList receivers = TcpConnectionFinder(context()).byRoomId(m_request.roomId());
        if (!session->userSessionSettings().isScreenSharingEchoEnabled())
            receivers.removeAllByUserSessionId(session->userSessionId());
        receivers.sendToClients(client_server_protocol::ScreenVideoFrameEvent(
            m_request.roomId(), session->userId(), m_request.screenVideoFrameData()));
    }
    return std::make_unique<SendScreenVideoFrameResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl
