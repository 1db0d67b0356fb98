#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// The requests that replace a whole permission set: [Int32 request id, ByteArray the set's own
// byte form]. Bytes that the set cannot read (after its own log line) fail the request; states
// that the bytes do not name stay Inherited. The debug text shows the set under FieldName, not
// the request id. A class is
//   class XRequest final : public PermissionSetRequest<XRequest, NetworkMessageType::XRequest,
//                                                      RoomPermissions, "m_xPermissions">
//   { public: using PermissionSetRequest::PermissionSetRequest; ...accessor over permissions() };
template <class Derived, NetworkMessageType::Value TypeValue, class Permissions,
          FieldName PermissionsName>
class PermissionSetRequest
    : public FieldListMessage<Derived, TypeValue, MessageShape::request(),
                              RecordBytesField<Permissions, PermissionsName, true>>
{
public:
    using PermissionSetRequest::FieldListMessage::FieldListMessage;

protected:
    const Permissions &permissions() const { return this->template field<0>(); }
};

} // namespace client_server_protocol
