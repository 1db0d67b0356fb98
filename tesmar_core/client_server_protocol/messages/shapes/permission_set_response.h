#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// The answers that carry one whole permission set and no error element: [Int32 request id,
// ByteArray the set's own byte form], read by index; the error is always NoError. Bytes that the
// set cannot read (after its own log line) fail the response; states that the bytes do not name
// stay Inherited. The debug text shows the set under PermissionsName. A class is
//   class XResponse final : public PermissionSetResponse<XResponse, NetworkMessageType::XResponse,
//                                                        RoomPermissions, "m_x.toString()">
//   { public: using PermissionSetResponse::PermissionSetResponse; ...accessor over permissions() };
template <class Derived, NetworkMessageType::Value TypeValue, class Permissions,
          FieldName PermissionsName>
class PermissionSetResponse
    : public FieldListMessage<Derived, TypeValue,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              RecordBytesField<Permissions, PermissionsName, true>>
{
public:
    using PermissionSetResponse::FieldListMessage::FieldListMessage;

protected:
    const Permissions &permissions() const { return this->template field<0>(); }
};

} // namespace client_server_protocol
