#pragma once

#include "messages/shapes/single_id_message.h"

namespace client_server_protocol {

// Asks for the private room of the sender and another user.
class CreatePrivateRoomRequest final
    : public SingleIdRequest<CreatePrivateRoomRequest, NetworkMessageType::CreatePrivateRoomRequest,
                             "m_userId">
{
public:
    using SingleIdMessage::SingleIdMessage;
    qint64 userId() const { return id(); }
};

} // namespace client_server_protocol
