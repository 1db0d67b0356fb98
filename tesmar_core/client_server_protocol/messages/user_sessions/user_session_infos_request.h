#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Asks for the sessions of a user. The debug text shows the null flag as an ordinary pair.
class UserSessionInfosRequest final
    : public FieldListMessage<
          UserSessionInfosRequest, NetworkMessageType::UserSessionInfosRequest,
          MessageShape::request().withNullText(MessageShape::NullText::Pair).withRequestIdShown(),
          MessageField<qint64, "m_userId">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
};

} // namespace client_server_protocol
