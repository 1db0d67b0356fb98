#pragma once

#include "handlers/request_handler.h"
#include "messages/user_administration/search_user_request.h"

namespace network_message_processor_impl {

// The five users whose name holds the phrase earliest, prepared for the requester.
class SearchUserRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SearchUserRequestHandler(const client_server_protocol::SearchUserRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SearchUserRequest m_request;
};

} // namespace network_message_processor_impl
