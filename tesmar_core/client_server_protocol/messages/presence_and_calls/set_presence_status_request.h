#pragma once

#include "enums/presence_status.h"
#include "messages/shapes/enum_field.h"
#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// The presence status that the user chose. An unknown status number reads as Undefined and keeps
// the request valid.
class SetPresenceStatusRequest final
    : public FieldListMessage<
          SetPresenceStatusRequest, NetworkMessageType::SetPresenceStatusRequest,
          MessageShape::request().withRequestIdShown(),
          EnumField<PresenceStatus, "m_presenceStatus.name()", PresenceStatus::Undefined>>
{
public:
    using FieldListMessage::FieldListMessage;
    PresenceStatus presenceStatus() const { return field<0>(); }
};

} // namespace client_server_protocol
