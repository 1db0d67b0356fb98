#pragma once

#include "handlers/impl/text_message_field_setter.h"
#include "messages/text_message_attributes/set_text_message_type_request.h"
#include "messages/text_message_attributes/set_text_message_type_response.h"

namespace network_message_processor_impl {

// Sets the type of a text message: an issue is assigned to the requester, a meeting starts now
// and lasts half an hour.
class SetTextMessageTypeRequestHandler final
    : public TextMessageFieldSetter<client_server_protocol::SetTextMessageTypeRequest,
                                    client_server_protocol::SetTextMessageTypeResponse, false>
{
public:
    using TextMessageFieldSetter::TextMessageFieldSetter;

protected:
    void change(TextMessage &textMessage) const override;
};

} // namespace network_message_processor_impl
