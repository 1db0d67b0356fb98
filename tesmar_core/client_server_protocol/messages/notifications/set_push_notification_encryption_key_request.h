#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// The key that encrypts the push payloads to a mobile session's device. The key is a secret:
// debug texts and logs show its size only. Any length is accepted here.
class SetPushNotificationEncryptionKeyRequest final
    : public FieldListMessage<SetPushNotificationEncryptionKeyRequest,
                              NetworkMessageType::SetPushNotificationEncryptionKeyRequest,
                              MessageShape::request().withRequestIdShown().withArgsDumpRedacted(),
                              MessageField<QByteArray, "m_encryptionKey.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &encryptionKey() const { return field<0>(); }
};

} // namespace client_server_protocol
