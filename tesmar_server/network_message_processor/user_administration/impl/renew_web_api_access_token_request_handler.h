#pragma once

#include "handlers/request_handler.h"
#include "messages/user_administration/renew_web_api_access_token_request.h"

namespace network_message_processor_impl {

// Hands out a new web API access token for the target user, replacing the user's previous one.
// Only its digest is kept, with the expiry the client asked for.
class RenewWebApiAccessTokenRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    static constexpr int tokenSize = 16;

    explicit RenewWebApiAccessTokenRequestHandler(
        const client_server_protocol::RenewWebApiAccessTokenRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::RenewWebApiAccessTokenRequest m_request;
};

} // namespace network_message_processor_impl
