#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Asks for at most m_limit of the server's crash reports; any limit is passed on as it is.
class ServerCrashReportsRequest final
    : public FieldListMessage<
          ServerCrashReportsRequest, NetworkMessageType::ServerCrashReportsRequest,
          MessageShape::request().withRequestIdShown(), MessageField<qint32, "m_limit">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint32 limit() const { return field<0>(); }
};

} // namespace client_server_protocol
