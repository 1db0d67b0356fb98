/*
 * Binds the priority request and response to the shared TextMessageFieldSetter base and inherits
 * its constructors, so that the field write is the one step added here.
 */
#pragma once

#include "handlers/impl/text_message_field_setter.h"
#include "messages/text_message_attributes/set_text_message_priority_request.h"
#include "messages/text_message_attributes/set_text_message_priority_response.h"

namespace network_message_processor_impl {

// Sets the priority of a text message.
class SetTextMessagePriorityRequestHandler final
    : public TextMessageFieldSetter<client_server_protocol::SetTextMessagePriorityRequest,
                                    client_server_protocol::SetTextMessagePriorityResponse, false>
{
public:
    using TextMessageFieldSetter::TextMessageFieldSetter;

protected:
    // Edits the passed message in place.
    void change(TextMessage &textMessage) const override;
};

} // namespace network_message_processor_impl
