#pragma once

#include "handlers/request_handler.h"
#include "messages/presence_and_calls/presence_statuses_request.h"

namespace network_message_processor_impl {

// The presence statuses of the users the requester shares rooms with (of all users for an
// administrator), cut to the ids asked for when there are any.
class PresenceStatusesRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit PresenceStatusesRequestHandler(
        const client_server_protocol::PresenceStatusesRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::PresenceStatusesRequest m_request;
};

} // namespace network_message_processor_impl
