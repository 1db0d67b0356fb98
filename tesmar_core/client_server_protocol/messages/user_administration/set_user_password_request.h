#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// Changes the password of a user; both passwords travel in plain text. The debug text shows them
// by their lengths and "Wrong args:" shows the redacted dump.
class SetUserPasswordRequest final
    : public FieldListMessage<SetUserPasswordRequest, NetworkMessageType::SetUserPasswordRequest,
                              MessageShape::request().withArgsDumpRedacted(),
                              MessageField<qint64, "m_userId">,
                              MessageField<QString, "m_currentPassword.length()", FieldText::Size>,
                              MessageField<QString, "m_newPassword.length()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
    const QString &currentPassword() const { return field<1>(); }
    const QString &newPassword() const { return field<2>(); }
};

} // namespace client_server_protocol
