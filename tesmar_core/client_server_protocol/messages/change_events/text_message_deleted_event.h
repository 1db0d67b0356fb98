#pragma once

#include "messages/shapes/single_id_message.h"

namespace client_server_protocol {

// Tells the members of a room that a text message was deleted.
class TextMessageDeletedEvent final
    : public SingleIdEvent<TextMessageDeletedEvent, NetworkMessageType::TextMessageDeletedEvent,
                           "m_textMessageId">
{
public:
    using SingleIdMessage::SingleIdMessage;

    qint64 textMessageId() const { return id(); }
};

} // namespace client_server_protocol
