#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// Asks for the users-to-rooms chart unless the client's chart has the given checksum (empty
// when the client holds no chart).
class UsersToRoomsChartRequest final
    : public FieldListMessage<UsersToRoomsChartRequest,
                              NetworkMessageType::UsersToRoomsChartRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<QByteArray, "m_slaveChartChecksum", FieldText::Hex>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &slaveChartChecksum() const { return field<0>(); }
};

} // namespace client_server_protocol
