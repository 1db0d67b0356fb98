#pragma once

#include "enums/attachment_state.h"
#include "messages/shapes/enum_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Reports a new state of an attachment; a number outside the states reads as Initial.
class UpdateAttachmentStateRequest final
    : public FieldListMessage<
          UpdateAttachmentStateRequest, NetworkMessageType::UpdateAttachmentStateRequest,
          MessageShape::request().withRequestIdShown(), MessageField<qint64, "m_attachmentId">,
          EnumField<AttachmentState, "m_attachmentState.name()", AttachmentState::Initial>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 attachmentId() const { return field<0>(); }
    AttachmentState attachmentState() const { return field<1>(); }
};

} // namespace client_server_protocol
