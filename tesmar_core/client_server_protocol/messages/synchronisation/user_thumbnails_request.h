#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "records/flat_set.h"

namespace client_server_protocol {

// Asks for the picture thumbnails of the users with the given ids.
class UserThumbnailsRequest final
    : public FieldListMessage<UserThumbnailsRequest, NetworkMessageType::UserThumbnailsRequest,
                              MessageShape::request(),
                              MessageField<FlatSet<qint64>, "m_userIds.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const FlatSet<qint64> &userIds() const { return field<0>(); }
};

} // namespace client_server_protocol
