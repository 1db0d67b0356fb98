#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// One audio frame of a sender, passed on to a listening peer; the bytes are opaque.
class AudioFrameEvent final
    : public FieldListMessage<
          AudioFrameEvent, NetworkMessageType::AudioFrameEvent, MessageShape::event(),
          MessageField<qint64, "m_senderUserId">, MessageField<qint32, "m_audioChannelId">,
          MessageField<QByteArray, "m_serializedAudioFrame.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 senderUserId() const { return field<0>(); }
    qint32 audioChannelId() const { return field<1>(); }
    const QByteArray &serializedAudioFrame() const { return field<2>(); }
};

} // namespace client_server_protocol
