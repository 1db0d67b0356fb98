/*
 * Passes a request for a key frame on to the user who publishes the screen: it sends an event with
 * the room id to the connections found for that user, then answers the requester with an empty
 * error.
 */
#include "screen_sharing/impl/key_frame_for_screen_sharing_required_request_handler.h"

#include "connections/tcp_connection_finder.h"
#include "messages/screen_sharing/key_frame_for_screen_sharing_required_event.h"
#include "messages/screen_sharing/key_frame_for_screen_sharing_required_response.h"
#include "server/tesmar_server.h"
#include "tcp_connection_list.h"

using client_server_protocol::KeyFrameForScreenSharingRequiredRequest;
using client_server_protocol::KeyFrameForScreenSharingRequiredResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

KeyFrameForScreenSharingRequiredRequestHandler::KeyFrameForScreenSharingRequiredRequestHandler(
    const KeyFrameForScreenSharingRequiredRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> KeyFrameForScreenSharingRequiredRequestHandler::handle()
{
    // The outcome of the sending is not looked at here, so the requester gets the same reply
    // however many connections match. The event carries the room id but not who asked.
    TcpConnectionFinder(context())
        .byUserId(m_request.screenPublisherUserId())
        .sendToClients(
            client_server_protocol::KeyFrameForScreenSharingRequiredEvent(m_request.roomId()));
    return std::make_unique<KeyFrameForScreenSharingRequiredResponse>(m_request.requestId(),
                                                                      ResponseError());
}

} // namespace network_message_processor_impl
