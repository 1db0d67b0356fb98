#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// Attaches a new connection to the existing session of the given id. The session id is a
// secret: the debug text leaves it out and "Wrong args:" shows the redacted dump.
class InitConnectionRequest final
    : public FieldListMessage<InitConnectionRequest, NetworkMessageType::InitConnectionRequest,
                              MessageShape::request().withRequestIdShown().withArgsDumpRedacted(),
                              MessageField<QByteArray, "m_userSessionId", FieldText::Hidden>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &userSessionId() const { return field<0>(); }
};

} // namespace client_server_protocol
