#pragma once

#include "messages/self_registration/user_self_registration_error.h"
#include "messages/shapes/enum_field.h"
#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// Whether the account was created; the error does not travel.
class UserSelfRegistrationResponse final
    : public FieldListMessage<
          UserSelfRegistrationResponse, NetworkMessageType::UserSelfRegistrationResponse,
          MessageShape::response().withRequestIdShown(),
          EnumField<UserSelfRegistrationError, "m_userSelfRegistrationError.name()",
                    UserSelfRegistrationError::NoError>>
{
public:
    using FieldListMessage::FieldListMessage;
    UserSelfRegistrationError userSelfRegistrationError() const { return field<0>(); }
};

} // namespace client_server_protocol
