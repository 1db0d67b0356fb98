#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Asks for the picture of a user unless the client's copy, modified at the given time, is
// current.
class UserPictureRequest final
    : public FieldListMessage<UserPictureRequest, NetworkMessageType::UserPictureRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<qint64, "m_userId">,
                              MessageField<qint64, "m_userPictureLastModifiedUtcMillis">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
    qint64 userPictureLastModifiedUtcMillis() const { return field<1>(); }
};

} // namespace client_server_protocol
