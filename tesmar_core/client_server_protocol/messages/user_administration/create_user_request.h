#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/optional_field.h"
#include "records/user_properties.h"

#include <QString>

namespace client_server_protocol {

// Creates a user with a user name, a password in plain text and a profile. The profile blob is
// optional: missing or of another type, it reads as an empty profile. The debug text shows the
// password by its length and "Wrong args:" shows the redacted dump.
class CreateUserRequest final
    : public FieldListMessage<
          CreateUserRequest, NetworkMessageType::CreateUserRequest,
          MessageShape::request().withArgsDumpRedacted(), MessageField<QString, "m_userName">,
          MessageField<QString, "m_password.length()", FieldText::Size>,
          OptionalField<RecordBytesField<UserProperties, "m_userProperties.toString()">>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QString &userName() const { return field<0>(); }
    const QString &password() const { return field<1>(); }
    const UserProperties &userProperties() const { return field<2>(); }
};

} // namespace client_server_protocol
