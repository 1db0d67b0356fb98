#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "sessions/svc_video_frame.h"

namespace client_server_protocol {

// One layered camera frame of a client, for the server to pass on to its receivers. Empty frame
// bytes are a null frame and a valid request; bytes that are no frame fail it.
class TransmitSvcVideoFrameRequest final
    : public FieldListMessage<TransmitSvcVideoFrameRequest,
                              NetworkMessageType::TransmitSvcVideoFrameRequest,
                              MessageShape::request().withRequestIdShown(),
                              NestedField<SvcVideoFrame, "m_svcVideoFrame.toString()">>
{
public:
    using FieldListMessage::FieldListMessage;
    const SvcVideoFrame &svcVideoFrame() const { return field<0>(); }
};

} // namespace client_server_protocol
