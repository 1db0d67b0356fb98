#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// Asks the server to send a test mail to an address with its mail settings. The debug text has
// no null flag: a null request shows request id 0 and an empty address.
class SendTestEmailRequest final
    : public FieldListMessage<
          SendTestEmailRequest, NetworkMessageType::SendTestEmailRequest,
          MessageShape::request().withNullText(MessageShape::NullText::None).withRequestIdShown(),
          MessageField<QString, "m_recipientEmailAddress">>
{
public:
    using FieldListMessage::FieldListMessage;
    const QString &recipientEmailAddress() const { return field<0>(); }
};

} // namespace client_server_protocol
