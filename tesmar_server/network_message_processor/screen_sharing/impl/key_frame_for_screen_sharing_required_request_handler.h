#pragma once

#include "handlers/request_handler.h"
#include "messages/screen_sharing/key_frame_for_screen_sharing_required_request.h"

namespace network_message_processor_impl {

// Asks every session of a screen's publisher for a key frame.
class KeyFrameForScreenSharingRequiredRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit KeyFrameForScreenSharingRequiredRequestHandler(
        const client_server_protocol::KeyFrameForScreenSharingRequiredRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::KeyFrameForScreenSharingRequiredRequest m_request;
};

} // namespace network_message_processor_impl
