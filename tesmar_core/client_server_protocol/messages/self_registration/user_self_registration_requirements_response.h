#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// The self-registration rules of the server; the error does not travel.
class UserSelfRegistrationRequirementsResponse final
    : public FieldListMessage<UserSelfRegistrationRequirementsResponse,
                              NetworkMessageType::UserSelfRegistrationRequirementsResponse,
                              MessageShape::response().withRequestIdShown(),
                              MessageField<bool, "m_isUserSelfRegistrationEnabled">,
                              MessageField<bool, "m_isEmailVerificationRequired">>
{
public:
    using FieldListMessage::FieldListMessage;
    bool isUserSelfRegistrationEnabled() const { return field<0>(); }
    bool isEmailVerificationRequired() const { return field<1>(); }
};

} // namespace client_server_protocol
