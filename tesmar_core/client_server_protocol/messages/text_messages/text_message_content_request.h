#pragma once

#include "enums/text_markup_type.h"
#include "enums/text_message_type.h"
#include "messages/shapes/enum_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace client_server_protocol {

// The requests that send one text message: the fields that say where it goes (HeadFields), then
// its type, markup, text and properties blob. A class is
//   class XRequest final
//       : public TextMessageContentRequest<XRequest, NetworkMessageType::XRequest,
//                                          MessageField<qint64, "m_roomId">>
//   { public: using TextMessageContentRequest::TextMessageContentRequest; ... };
template <class Derived, NetworkMessageType::Value TypeValue, class... HeadFields>
class TextMessageContentRequest
    : public FieldListMessage<
          Derived, TypeValue, MessageShape::request().withRequestIdShown(), HeadFields...,
          EnumField<TextMessageType, "m_textMessageType.name()", TextMessageType::Regular, qint16>,
          EnumField<TextMarkupType, "m_textMarkupType.name()", TextMarkupType::TextPlain>,
          MessageField<QString, "m_text">,
          MessageField<QByteArray, "m_properties.length()", FieldText::Size>>
{
    static constexpr std::size_t kContent = sizeof...(HeadFields);

public:
    using TextMessageContentRequest::FieldListMessage::FieldListMessage;

    TextMessageType textMessageType() const { return this->template field<kContent>(); }
    TextMarkupType textMarkupType() const { return this->template field<kContent + 1>(); }
    const QString &text() const { return this->template field<kContent + 2>(); }
    // The blob of TextMessageProperties, as the client sent it.
    const QByteArray &properties() const { return this->template field<kContent + 3>(); }
};

} // namespace client_server_protocol
