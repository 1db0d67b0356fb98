#pragma once

#include "enums/text_markup_type.h"
#include "enums/text_message_type.h"
#include "messages/shapes/enum_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>
#include <QString>

namespace client_server_protocol {

// Creates a text message in a room, or in the discussion of a parent message.
class CreateTextMessageRequest final
    : public FieldListMessage<
          CreateTextMessageRequest, NetworkMessageType::CreateTextMessageRequest,
          MessageShape::request().withRequestIdShown(), MessageField<qint64, "m_roomId">,
          MessageField<qint64, "m_parentTextMessageId">,
          EnumField<TextMessageType, "m_textMessageType.name()", TextMessageType::Regular, qint16>,
          EnumField<TextMarkupType, "m_textMarkupType.name()", TextMarkupType::TextPlain>,
          MessageField<QString, "m_text">,
          MessageField<QByteArray, "m_properties.length()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    // 0 for a top-level message.
    qint64 parentTextMessageId() const { return field<1>(); }
    TextMessageType textMessageType() const { return field<2>(); }
    TextMarkupType textMarkupType() const { return field<3>(); }
    const QString &text() const { return field<4>(); }
    // The blob of TextMessageProperties, as the client sent it.
    const QByteArray &properties() const { return field<5>(); }
};

} // namespace client_server_protocol
