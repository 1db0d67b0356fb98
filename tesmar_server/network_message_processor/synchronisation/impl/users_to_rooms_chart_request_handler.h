#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/users_to_rooms_chart_request.h"

namespace network_message_processor_impl {

// The requester's users-to-rooms chart, or a null chart when the client's copy has its checksum;
// the checksum is computed on the global thread pool.
class UsersToRoomsChartRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit UsersToRoomsChartRequestHandler(
        const client_server_protocol::UsersToRoomsChartRequest &request);

    void process() override;

private:
    client_server_protocol::UsersToRoomsChartRequest m_request;
};

} // namespace network_message_processor_impl
