#pragma once

#include "messages/shapes/single_id_message.h"

namespace client_server_protocol {

// Deletes a text message.
class DeleteTextMessageRequest final
    : public SingleIdRequest<DeleteTextMessageRequest, NetworkMessageType::DeleteTextMessageRequest,
                             "m_textMessageId">
{
public:
    using SingleIdMessage::SingleIdMessage;
    qint64 textMessageId() const { return id(); }
};

} // namespace client_server_protocol
