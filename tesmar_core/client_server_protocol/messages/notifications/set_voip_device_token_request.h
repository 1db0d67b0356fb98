#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QString>

namespace client_server_protocol {

// The device token under which the push service reaches a mobile session for incoming calls.
// The token is a secret: debug texts and logs show its length only.
class SetVoIPDeviceTokenRequest final
    : public FieldListMessage<SetVoIPDeviceTokenRequest,
                              NetworkMessageType::SetVoIPDeviceTokenRequest,
                              MessageShape::request().withRequestIdShown().withArgsDumpRedacted(),
                              MessageField<QString, "m_voIPDeviceToken.length()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QString &voIPDeviceToken() const { return field<0>(); }
};

} // namespace client_server_protocol
