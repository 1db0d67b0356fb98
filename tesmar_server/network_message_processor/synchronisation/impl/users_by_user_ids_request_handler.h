#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/users_by_user_ids_request.h"

namespace network_message_processor_impl {

// The stored users of the ids, prepared for the requester.
class UsersByUserIdsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit UsersByUserIdsRequestHandler(
        const client_server_protocol::UsersByUserIdsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::UsersByUserIdsRequest m_request;
};

} // namespace network_message_processor_impl
