#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "sessions/svc_video_frame.h"

namespace client_server_protocol {

// A layered camera frame passed on to one receiver; the receiver confirms it by its event id.
// Empty frame bytes are a null frame and a valid event; bytes that are no frame fail it.
class SvcVideoFrameEvent final
    : public FieldListMessage<SvcVideoFrameEvent, NetworkMessageType::SvcVideoFrameEvent,
                              MessageShape::event(), MessageField<qint64, "m_svcVideoFrameEventId">,
                              MessageField<qint64, "m_senderUserId">,
                              NestedField<SvcVideoFrame, "m_svcVideoFrame.toString()">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 svcVideoFrameEventId() const { return field<0>(); }
    qint64 senderUserId() const { return field<1>(); }
    const SvcVideoFrame &svcVideoFrame() const { return field<2>(); }
};

} // namespace client_server_protocol
