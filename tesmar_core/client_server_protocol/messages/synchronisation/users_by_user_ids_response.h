#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "records/user_set.h"

namespace client_server_protocol {

// The answer to UsersByUserIdsRequest: the users asked for, without password hashes.
class UsersByUserIdsResponse final
    : public FieldListMessage<UsersByUserIdsResponse, NetworkMessageType::UsersByUserIdsResponse,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              NestedField<UserSet, "m_users.toString()">>
{
public:
    using FieldListMessage::FieldListMessage;
    const UserSet &users() const { return field<0>(); }
};

} // namespace client_server_protocol
