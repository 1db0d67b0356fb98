#pragma once

#include "enums/user_status.h"
#include "messages/shapes/enum_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Changes the account status of a user. The null request holds Active; a status number outside
// the list reads as Suspended, with its log line.
class SetUserStatusRequest final
    : public FieldListMessage<SetUserStatusRequest, NetworkMessageType::SetUserStatusRequest,
                              MessageShape::request(), MessageField<qint64, "m_userId">,
                              EnumField<UserStatus, "m_userStatus.name()", UserStatus::Active>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
    UserStatus userStatus() const { return field<1>(); }
};

} // namespace client_server_protocol
