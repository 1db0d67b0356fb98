/*
 * Binds the issue status request and response to the shared TextMessageFieldSetter base and
 * inherits its constructors, so the field write is the one step added here.
 */
#pragma once

#include "handlers/impl/text_message_field_setter.h"
#include "messages/text_message_attributes/set_issue_status_request.h"
#include "messages/text_message_attributes/set_issue_status_response.h"

namespace network_message_processor_impl {

// Sets the issue status of a text message.
class SetIssueStatusRequestHandler final
    : public TextMessageFieldSetter<client_server_protocol::SetIssueStatusRequest,
                                    client_server_protocol::SetIssueStatusResponse, false>
{
public:
    using TextMessageFieldSetter::TextMessageFieldSetter;

protected:
    // Edits the passed message in place.
    void change(TextMessage &textMessage) const override;
};

} // namespace network_message_processor_impl
