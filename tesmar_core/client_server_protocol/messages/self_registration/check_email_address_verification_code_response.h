#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Whether the typed verification code is the one that was sent; the error does not travel.
class CheckEmailAddressVerificationCodeResponse final
    : public FieldListMessage<CheckEmailAddressVerificationCodeResponse,
                              NetworkMessageType::CheckEmailAddressVerificationCodeResponse,
                              MessageShape::response().withRequestIdShown(),
                              MessageField<bool, "m_isVerificationCodeValid">>
{
public:
    using FieldListMessage::FieldListMessage;
    bool isVerificationCodeValid() const { return field<0>(); }
};

} // namespace client_server_protocol
