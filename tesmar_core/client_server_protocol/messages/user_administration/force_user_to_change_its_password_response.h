#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// The temporary password that the server set for the user, for the administrator to hand on.
// The password shows its length only, in the debug text and in the log line of a malformed list.
class ForceUserToChangeItsPasswordResponse final
    : public FieldListMessage<
          ForceUserToChangeItsPasswordResponse,
          NetworkMessageType::ForceUserToChangeItsPasswordResponse,
          MessageShape::response().withErrorElement().withRequestIdShown().withArgsDumpRedacted(),
          MessageField<qint64, "m_userId">,
          MessageField<QString, "m_newTemporaryPassword.length()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
    const QString &newTemporaryPassword() const { return field<1>(); }
};

} // namespace client_server_protocol
