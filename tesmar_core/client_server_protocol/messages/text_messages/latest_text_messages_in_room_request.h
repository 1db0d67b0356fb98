#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Asks for the newest text messages of a room after a known one.
class LatestTextMessagesInRoomRequest final
    : public FieldListMessage<
          LatestTextMessagesInRoomRequest, NetworkMessageType::LatestTextMessagesInRoomRequest,
          MessageShape::request().withRequestIdShown(), MessageField<qint64, "m_roomId">,
          MessageField<qint64, "m_greaterThanTextMessageId">,
          MessageField<qint32, "m_maxTextMessagesLimit">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    // Only messages with larger ids are wanted.
    qint64 greaterThanTextMessageId() const { return field<1>(); }
    qint32 maxTextMessagesLimit() const { return field<2>(); }
};

} // namespace client_server_protocol
