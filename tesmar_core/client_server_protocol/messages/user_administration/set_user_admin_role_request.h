#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Grants (true) or withdraws (false) the administrator role of a user.
class SetUserAdminRoleRequest final
    : public FieldListMessage<SetUserAdminRoleRequest, NetworkMessageType::SetUserAdminRoleRequest,
                              MessageShape::request(), MessageField<qint64, "m_userId">,
                              MessageField<bool, "m_isAdmin">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
    bool isAdmin() const { return field<1>(); }
};

} // namespace client_server_protocol
