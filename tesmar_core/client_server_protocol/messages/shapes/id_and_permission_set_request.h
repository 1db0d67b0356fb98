#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// The requests that set the permission layer of one user or room: [Int32 request id, Int64 id,
// ByteArray the set's own byte form], read in sequence. Bytes that the set cannot read (after its
// own log line) fail the request; states that the bytes do not name stay Inherited. The debug
// text shows the id under IdName and the set under PermissionsName, not the request id. A class
// is
//   class XRequest final
//       : public IdAndPermissionSetRequest<XRequest, NetworkMessageType::XRequest,
//                                          RoomPermissions, "m_roomId", "m_x.toString()">
//   { public: using IdAndPermissionSetRequest::IdAndPermissionSetRequest; ...accessors };
template <class Derived, NetworkMessageType::Value TypeValue, class Permissions, FieldName IdName,
          FieldName PermissionsName>
class IdAndPermissionSetRequest
    : public FieldListMessage<Derived, TypeValue, MessageShape::request(),
                              MessageField<qint64, IdName>,
                              RecordBytesField<Permissions, PermissionsName, true>>
{
public:
    using IdAndPermissionSetRequest::FieldListMessage::FieldListMessage;

protected:
    qint64 id() const { return this->template field<0>(); }
    const Permissions &permissions() const { return this->template field<1>(); }
};

} // namespace client_server_protocol
