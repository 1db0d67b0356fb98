#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QList>

namespace client_server_protocol {

// The answer to AddUserToPublicRoomsRequest: the rooms to which the user was added, in the
// server's order. A response built from an error holds no rooms.
class AddUserToPublicRoomsResponse final
    : public FieldListMessage<
          AddUserToPublicRoomsResponse, NetworkMessageType::AddUserToPublicRoomsResponse,
          MessageShape::response().withErrorElement().withRequestIdShown().withFailureConstructor(),
          MessageField<QList<qint64>, "m_userAddedToRoomIds">>
{
public:
    using FieldListMessage::FieldListMessage;
    const QList<qint64> &userAddedToRoomIds() const { return field<0>(); }
};

} // namespace client_server_protocol
