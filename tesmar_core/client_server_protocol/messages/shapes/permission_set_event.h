#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// The events that carry one whole permission set: [ByteArray the set's own byte form], read by
// index. Bytes that the set cannot read (after its own log line) fail the event; states that the
// bytes do not name stay Inherited. The debug text has no null flag: a null event shows its
// all-Inherited set under PermissionsName. A class is
//   class XChangedEvent final
//       : public PermissionSetEvent<XChangedEvent, NetworkMessageType::XChangedEvent,
//                                   GlobalPermissions, "m_x.toString()">
//   { public: using PermissionSetEvent::PermissionSetEvent; ...accessor over permissions() };
template <class Derived, NetworkMessageType::Value TypeValue, class Permissions,
          FieldName PermissionsName>
class PermissionSetEvent
    : public FieldListMessage<Derived, TypeValue,
                              MessageShape::event().withNullText(MessageShape::NullText::None),
                              RecordBytesField<Permissions, PermissionsName, true>>
{
public:
    using PermissionSetEvent::FieldListMessage::FieldListMessage;

protected:
    const Permissions &permissions() const { return this->template field<0>(); }
};

} // namespace client_server_protocol
