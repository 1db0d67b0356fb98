#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/omittable_field.h"

namespace client_server_protocol {

// The length of an attachment chunk request without one.
inline constexpr qint32 kDefaultAttachmentDataChunkLength = 1000 * 1024;

// Asks for a range of an attachment's file. The length is optional: three elements ask for
// kDefaultDataChunkLength bytes.
class AttachmentChunkRequest final
    : public FieldListMessage<AttachmentChunkRequest, NetworkMessageType::AttachmentChunkRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<qint64, "m_attachmentId">,
                              MessageField<qint64, "m_dataChunkOffset">,
                              OmittableField<MessageField<qint32, "m_dataChunkLength">,
                                             kDefaultAttachmentDataChunkLength>>
{
public:
    using FieldListMessage::FieldListMessage;
    static constexpr qint32 kDefaultDataChunkLength = kDefaultAttachmentDataChunkLength;
    qint64 attachmentId() const { return field<0>(); }
    qint64 dataChunkOffset() const { return field<1>(); }
    qint32 dataChunkLength() const { return field<2>(); }
};

} // namespace client_server_protocol
