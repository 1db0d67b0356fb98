#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// A session of the receiving user ended; it is named by its id hash, taken as it is, of any
// length.
class UserSessionDeletedEvent final
    : public FieldListMessage<UserSessionDeletedEvent, NetworkMessageType::UserSessionDeletedEvent,
                              MessageShape::event(),
                              MessageField<QByteArray, "m_userSessionIdHash", FieldText::Hex>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &userSessionIdHash() const { return field<0>(); }
};

} // namespace client_server_protocol
