#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// The error text for a message that failed and has no response of its own.
class ServerErrorEvent final
    : public FieldListMessage<ServerErrorEvent, NetworkMessageType::ServerErrorEvent,
                              MessageShape::event(), MessageField<QString, "m_explanation">>
{
public:
    using FieldListMessage::FieldListMessage;
    const QString &explanation() const { return field<0>(); }
};

} // namespace client_server_protocol
