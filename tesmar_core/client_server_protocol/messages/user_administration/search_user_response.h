#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "records/user_set.h"

namespace client_server_protocol {

// The users that a search found, without password hashes. No error element: the error is
// always NoError.
class SearchUserResponse final
    : public FieldListMessage<SearchUserResponse, NetworkMessageType::SearchUserResponse,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              NestedField<UserSet, "m_foundUsers.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const UserSet &foundUsers() const { return field<0>(); }
};

} // namespace client_server_protocol
