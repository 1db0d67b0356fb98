#pragma once

#include "handlers/request_handler.h"
#include "messages/text_messages/set_text_messages_read_timestamps_request.h"

namespace network_message_processor_impl {

// Sets when the requester read text messages: now without times, else each time no later than
// now and no earlier than the first time the clients report. Lists of different lengths change
// nothing.
class SetTextMessagesReadTimestampsRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetTextMessagesReadTimestampsRequestHandler(
        const client_server_protocol::SetTextMessagesReadTimestampsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetTextMessagesReadTimestampsRequest m_request;
};

} // namespace network_message_processor_impl
