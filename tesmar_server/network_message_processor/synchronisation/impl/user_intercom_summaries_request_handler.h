#pragma once

#include "handlers/request_handler.h"
#include "messages/synchronisation/user_intercom_summaries_request.h"

namespace network_message_processor_impl {

// The merged intercom summaries of the users the requester shares rooms with.
class UserIntercomSummariesRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit UserIntercomSummariesRequestHandler(
        const client_server_protocol::UserIntercomSummariesRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::UserIntercomSummariesRequest m_request;
};

} // namespace network_message_processor_impl
