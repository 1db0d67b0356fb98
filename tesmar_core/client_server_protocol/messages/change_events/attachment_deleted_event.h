#pragma once

#include "messages/shapes/single_id_message.h"

namespace client_server_protocol {

// Tells the members of a room that an attachment was deleted.
class AttachmentDeletedEvent final
    : public SingleIdEvent<AttachmentDeletedEvent, NetworkMessageType::AttachmentDeletedEvent,
                           "m_attachmentId">
{
public:
    using SingleIdMessage::SingleIdMessage;

    qint64 attachmentId() const { return id(); }
};

} // namespace client_server_protocol
