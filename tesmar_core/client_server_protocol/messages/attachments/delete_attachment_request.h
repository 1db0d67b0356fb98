#pragma once

#include "messages/shapes/single_id_request.h"

namespace client_server_protocol {

// Deletes an attachment with its file.
class DeleteAttachmentRequest final
    : public SingleIdRequest<DeleteAttachmentRequest, NetworkMessageType::DeleteAttachmentRequest,
                             "m_attachmentId">
{
public:
    using SingleIdRequest::SingleIdRequest;
    qint64 attachmentId() const { return id(); }
};

} // namespace client_server_protocol
