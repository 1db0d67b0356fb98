#pragma once

#include "handlers/request_handler.h"
#include "messages/real_time/transmit_svc_video_frame_request.h"

namespace network_message_processor_impl {

// Relays a camera frame to every session that watches a room the sender streams to, shaped
// for each receiver by its quality manager, on all of the receiver's connections.
class TransmitSvcVideoFrameRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit TransmitSvcVideoFrameRequestHandler(
        const client_server_protocol::TransmitSvcVideoFrameRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::TransmitSvcVideoFrameRequest m_request;
};

} // namespace network_message_processor_impl
