#pragma once

#include "messages/shapes/single_id_message.h"

namespace client_server_protocol {

// Makes a user change its password: the server sets a temporary one.
class ForceUserToChangeItsPasswordRequest final
    : public SingleIdRequest<ForceUserToChangeItsPasswordRequest,
                             NetworkMessageType::ForceUserToChangeItsPasswordRequest, "m_userId">
{
public:
    using SingleIdMessage::SingleIdMessage;

    qint64 userId() const { return id(); }
};

} // namespace client_server_protocol
