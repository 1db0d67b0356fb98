/*
 * Binds the issue type request and response to the shared TextMessageFieldSetter base and inherits
 * its constructors, leaving the field write as the one step added.
 */
#pragma once

#include "handlers/impl/text_message_field_setter.h"
#include "messages/text_message_attributes/set_issue_type_request.h"
#include "messages/text_message_attributes/set_issue_type_response.h"

namespace network_message_processor_impl {

// Sets the issue type of a text message.
class SetIssueTypeRequestHandler final
    : public TextMessageFieldSetter<client_server_protocol::SetIssueTypeRequest,
                                    client_server_protocol::SetIssueTypeResponse, false>
{
public:
    using TextMessageFieldSetter::TextMessageFieldSetter;

protected:
    // Edits the passed message in place.
    void change(TextMessage &textMessage) const override;
};

} // namespace network_message_processor_impl
