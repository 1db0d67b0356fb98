#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// Creates an account, before login, with a user name, a password, an e-mail address and the
// verification code mailed to it. The debug text shows the password by its length and leaves the
// code out; "Wrong args:" shows the redacted dump.
class UserSelfRegistrationRequest final
    : public FieldListMessage<UserSelfRegistrationRequest,
                              NetworkMessageType::UserSelfRegistrationRequest,
                              MessageShape::request().withRequestIdShown().withArgsDumpRedacted(),
                              MessageField<QString, "m_userName">,
                              MessageField<QString, "m_password.size()", FieldText::Size>,
                              MessageField<QString, "m_emailAddress">,
                              MessageField<QString, "m_verificationCode", FieldText::Hidden>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QString &userName() const { return field<0>(); }
    const QString &password() const { return field<1>(); }
    const QString &emailAddress() const { return field<2>(); }
    const QString &verificationCode() const { return field<3>(); }
};

} // namespace client_server_protocol
