#pragma once

#include "messages/shapes/id_and_name_request.h"

#include <QString>

namespace client_server_protocol {

// Gives a user a new user name.
class SetUserNameRequest final
    : public IdAndNameRequest<SetUserNameRequest, NetworkMessageType::SetUserNameRequest,
                              "m_userId", "m_userName">
{
public:
    using IdAndNameRequest::IdAndNameRequest;
    qint64 userId() const { return id(); }
    const QString &userName() const { return name(); }
};

} // namespace client_server_protocol
