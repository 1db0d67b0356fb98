#pragma once

#include "enums/text_markup_type.h"
#include "enums/text_message_type.h"
#include "messages/shapes/enum_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>
#include <QString>

namespace client_server_protocol {

// Changes the kind, markup, text and properties of a text message.
class UpdateTextMessageRequest final
    : public FieldListMessage<
          UpdateTextMessageRequest, NetworkMessageType::UpdateTextMessageRequest,
          MessageShape::request().withRequestIdShown(), MessageField<qint64, "m_textMessageId">,
          EnumField<TextMessageType, "m_textMessageType.name()", TextMessageType::Regular, qint16>,
          EnumField<TextMarkupType, "m_textMarkupType.name()", TextMarkupType::TextPlain>,
          MessageField<QString, "m_text">,
          MessageField<QByteArray, "m_properties.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 textMessageId() const { return field<0>(); }
    TextMessageType textMessageType() const { return field<1>(); }
    TextMarkupType textMarkupType() const { return field<2>(); }
    const QString &text() const { return field<3>(); }
    // The blob of TextMessageProperties, as the client sent it.
    const QByteArray &properties() const { return field<4>(); }
};

} // namespace client_server_protocol
