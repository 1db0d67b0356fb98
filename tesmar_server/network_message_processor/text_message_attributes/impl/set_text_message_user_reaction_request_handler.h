#pragma once

#include "handlers/request_handler.h"
#include "messages/text_message_attributes/set_text_message_user_reaction_request.h"

namespace network_message_processor_impl {

// Sets or removes the requester's reaction to a text message; nobody's read time changes.
class SetTextMessageUserReactionRequestHandler final : public RequestHandler
{
    Q_OBJECT

public:
    explicit SetTextMessageUserReactionRequestHandler(
        const client_server_protocol::SetTextMessageUserReactionRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::SetTextMessageUserReactionRequest m_request;
};

} // namespace network_message_processor_impl
