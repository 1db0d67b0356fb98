#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// Searches users by a phrase; any phrase, the empty one too, is passed on as it is.
class SearchUserRequest final
    : public FieldListMessage<SearchUserRequest, NetworkMessageType::SearchUserRequest,
                              MessageShape::request(), MessageField<QString, "m_searchPhrase">>
{
public:
    using FieldListMessage::FieldListMessage;
    const QString &searchPhrase() const { return field<0>(); }
};

} // namespace client_server_protocol
