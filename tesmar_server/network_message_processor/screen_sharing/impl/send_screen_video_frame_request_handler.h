#pragma once

#include "handlers/request_handler.h"
#include "messages/screen_sharing/send_screen_video_frame_request.h"

namespace network_message_processor_impl {

// Relays a shared screen's frame to the room's members, the sending session only with echo on.
class SendScreenVideoFrameRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SendScreenVideoFrameRequestHandler(
        const client_server_protocol::SendScreenVideoFrameRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SendScreenVideoFrameRequest m_request;
};

} // namespace network_message_processor_impl
