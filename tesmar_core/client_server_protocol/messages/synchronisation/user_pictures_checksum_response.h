#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/omittable_field.h"

#include <QByteArray>

namespace client_server_protocol {

// The answer to UserPicturesChecksumRequest: a checksum over the pictures of the users who share
// a room with the requester, and one over all users' pictures, which a list may leave out.
class UserPicturesChecksumResponse final
    : public FieldListMessage<
          UserPicturesChecksumResponse, NetworkMessageType::UserPicturesChecksumResponse,
          MessageShape::response().withRequestIdShown().withErrorShown(),
          MessageField<QByteArray, "m_byMutualRoomsUserPicturesChecksum", FieldText::Hex>,
          OmittableField<MessageField<QByteArray, "m_allUserPicturesChecksum", FieldText::Hex>>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &byMutualRoomsUserPicturesChecksum() const { return field<0>(); }
    const QByteArray &allUserPicturesChecksum() const { return field<1>(); }
};

} // namespace client_server_protocol
