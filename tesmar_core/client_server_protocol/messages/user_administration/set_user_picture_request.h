#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "records/user_picture_properties.h"

#include <QByteArray>

namespace client_server_protocol {

// Sets the picture of a user: its image bytes as the client sends them. The properties element
// must be there; what it holds is ignored, and it is written empty.
class SetUserPictureRequest final
    : public FieldListMessage<
          SetUserPictureRequest, NetworkMessageType::SetUserPictureRequest, MessageShape::request(),
          MessageField<qint64, "m_userId">,
          MessageField<QByteArray, "m_userPictureData.size()", FieldText::Size>,
          BytesField<UserPictureProperties, "m_userPictureProperties.toString()", ByteForm::Unread>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
    const QByteArray &userPictureData() const { return field<1>(); }
    const UserPictureProperties &userPictureProperties() const { return field<2>(); }
};

} // namespace client_server_protocol
