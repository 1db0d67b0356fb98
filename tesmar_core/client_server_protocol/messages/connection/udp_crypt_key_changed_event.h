#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// Hands the session's key of its UDP datagrams to the client. The key is a secret: the debug
// text shows its size and "Wrong args:" the redacted dump.
class UdpCryptKeyChangedEvent final
    : public FieldListMessage<UdpCryptKeyChangedEvent, NetworkMessageType::UdpCryptKeyChangedEvent,
                              MessageShape::event().withArgsDumpRedacted(),
                              MessageField<QByteArray, "m_udpCryptKey.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &udpCryptKey() const { return field<0>(); }
};

} // namespace client_server_protocol
