#pragma once

#include "handlers/request_handler.h"
#include "messages/server_administration/test_push_notification_request.h"

namespace network_message_processor_impl {

// Sends a test push to every session with a device token, of the requester only or of everybody.
class TestPushNotificationRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit TestPushNotificationRequestHandler(
        const client_server_protocol::TestPushNotificationRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::TestPushNotificationRequest m_request;
};

} // namespace network_message_processor_impl
