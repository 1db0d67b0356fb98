#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Whether the asked user name is free; the error does not travel.
class IsUserNameAvailableResponse final
    : public FieldListMessage<IsUserNameAvailableResponse,
                              NetworkMessageType::IsUserNameAvailableResponse,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              MessageField<bool, "m_isUserNameAvailable">>
{
public:
    using FieldListMessage::FieldListMessage;
    bool isUserNameAvailable() const { return field<0>(); }
};

} // namespace client_server_protocol
