#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// Ends a session, named by its id hash; a hash of any length is passed on as it is. The debug
// text shows the hash as lower-case hexadecimal digits.
class DeleteUserSessionRequest final
    : public FieldListMessage<DeleteUserSessionRequest,
                              NetworkMessageType::DeleteUserSessionRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<QByteArray, "userSessionIdHash", FieldText::Hex>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &userSessionIdHash() const { return field<0>(); }
};

} // namespace client_server_protocol
