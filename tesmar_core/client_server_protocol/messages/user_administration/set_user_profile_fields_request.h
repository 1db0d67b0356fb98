#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "records/user_properties.h"

namespace client_server_protocol {

// Replaces the whole profile of a user.
class SetUserProfileFieldsRequest final
    : public FieldListMessage<SetUserProfileFieldsRequest,
                              NetworkMessageType::SetUserProfileFieldsRequest,
                              MessageShape::request(), MessageField<qint64, "m_userId">,
                              RecordBytesField<UserProperties, "m_userProfileFields.toString()">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
    const UserProperties &userProfileFields() const { return field<1>(); }
};

} // namespace client_server_protocol
