#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// Checks, before login, the verification code that the user received by mail. The code is a
// secret: the debug text leaves it out and "Wrong args:" shows the redacted dump.
class CheckEmailAddressVerificationCodeRequest final
    : public FieldListMessage<CheckEmailAddressVerificationCodeRequest,
                              NetworkMessageType::CheckEmailAddressVerificationCodeRequest,
                              MessageShape::request().withRequestIdShown().withArgsDumpRedacted(),
                              MessageField<QString, "m_userName">,
                              MessageField<QString, "m_emailAddress">,
                              MessageField<QString, "m_verificationCode", FieldText::Hidden>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QString &userName() const { return field<0>(); }
    const QString &emailAddress() const { return field<1>(); }
    const QString &verificationCode() const { return field<2>(); }
};

} // namespace client_server_protocol
