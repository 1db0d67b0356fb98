#pragma once

#include "messages/self_registration/send_email_address_verification_code_error.h"
#include "messages/shapes/enum_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// Whether the verification code was mailed; the error does not travel.
class SendEmailAddressVerificationCodeResponse final
    : public FieldListMessage<SendEmailAddressVerificationCodeResponse,
                              NetworkMessageType::SendEmailAddressVerificationCodeResponse,
                              MessageShape::response().withRequestIdShown(),
                              EnumField<SendEmailAddressVerificationCodeError,
                                        "m_sendEmailAddressVerificationCodeError.name()",
                                        SendEmailAddressVerificationCodeError::NoError>,
                              MessageField<QString, "m_errorString">>
{
public:
    using FieldListMessage::FieldListMessage;
    SendEmailAddressVerificationCodeError sendEmailAddressVerificationCodeError() const
    {
        return field<0>();
    }
    // Details of a failure, such as the mail client's error; empty otherwise.
    const QString &errorString() const { return field<1>(); }
};

} // namespace client_server_protocol
