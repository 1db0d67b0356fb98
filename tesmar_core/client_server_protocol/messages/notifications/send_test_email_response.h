#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// Whether the test mail went out: an empty error text, or why it did not. There is no error
// element.
class SendTestEmailResponse final
    : public FieldListMessage<SendTestEmailResponse, NetworkMessageType::SendTestEmailResponse,
                              MessageShape::response().withRequestIdShown(),
                              MessageField<QString, "m_errorText">>
{
public:
    using FieldListMessage::FieldListMessage;
    const QString &errorText() const { return field<0>(); }
};

} // namespace client_server_protocol
