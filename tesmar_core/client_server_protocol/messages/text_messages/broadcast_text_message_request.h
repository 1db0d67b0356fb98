#pragma once

#include "enums/text_markup_type.h"
#include "enums/text_message_type.h"
#include "messages/shapes/bytes_field.h"
#include "messages/shapes/enum_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "records/text_message_broadcast_recipients.h"

#include <QByteArray>
#include <QString>

namespace client_server_protocol {

// Sends one text message to many users and rooms. Recipients that cannot be read stay null in a
// valid request.
class BroadcastTextMessageRequest final
    : public FieldListMessage<
          BroadcastTextMessageRequest, NetworkMessageType::BroadcastTextMessageRequest,
          MessageShape::request().withRequestIdShown(),
          RecordBytesField<TextMessageBroadcastRecipients, "m_recipients.toString()">,
          EnumField<TextMessageType, "m_textMessageType.name()", TextMessageType::Regular, qint16>,
          EnumField<TextMarkupType, "m_textMarkupType.name()", TextMarkupType::TextPlain>,
          MessageField<QString, "m_text">,
          MessageField<QByteArray, "m_properties.length()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const TextMessageBroadcastRecipients &recipients() const { return field<0>(); }
    TextMessageType textMessageType() const { return field<1>(); }
    TextMarkupType textMarkupType() const { return field<2>(); }
    const QString &text() const { return field<3>(); }
    const QByteArray &properties() const { return field<4>(); }
};

} // namespace client_server_protocol
