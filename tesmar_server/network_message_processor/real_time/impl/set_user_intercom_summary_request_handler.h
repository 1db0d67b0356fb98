#pragma once

#include "handlers/request_handler.h"
#include "messages/real_time/set_user_intercom_summary_request.h"

namespace network_message_processor_impl {

// The requesting session's intercom activity, cut to the rooms its user is allowed in.
class SetUserIntercomSummaryRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetUserIntercomSummaryRequestHandler(
        const client_server_protocol::SetUserIntercomSummaryRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetUserIntercomSummaryRequest m_request;
};

} // namespace network_message_processor_impl
