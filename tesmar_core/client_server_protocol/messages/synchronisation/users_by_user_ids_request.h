#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "records/flat_set.h"

namespace client_server_protocol {

// Asks for the records of the users with the given ids.
class UsersByUserIdsRequest final
    : public FieldListMessage<UsersByUserIdsRequest, NetworkMessageType::UsersByUserIdsRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<FlatSet<qint64>, "m_userIds", FieldText::BracedNumbers>>
{
public:
    using FieldListMessage::FieldListMessage;
    const FlatSet<qint64> &userIds() const { return field<0>(); }
};

} // namespace client_server_protocol
