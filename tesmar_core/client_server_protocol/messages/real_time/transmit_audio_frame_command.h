#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// One audio frame of a client, carried in an encrypted datagram; the bytes are opaque.
class TransmitAudioFrameCommand final
    : public FieldListMessage<
          TransmitAudioFrameCommand, NetworkMessageType::TransmitAudioFrameCommand,
          MessageShape::event(),
          MessageField<QByteArray, "m_serializedAudioFrame.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &serializedAudioFrame() const { return field<0>(); }
};

} // namespace client_server_protocol
