#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// A newly issued web API access token, as raw bytes; empty is a valid token. No error element:
// the error is always NoError. The token shows its length only, in the debug text and in the
// log line of a malformed list.
class RenewWebApiAccessTokenResponse final
    : public FieldListMessage<
          RenewWebApiAccessTokenResponse, NetworkMessageType::RenewWebApiAccessTokenResponse,
          MessageShape::response().withRequestIdShown().withErrorShown().withArgsDumpRedacted(),
          MessageField<QByteArray, "m_webApiAccessToken", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QByteArray &webApiAccessToken() const { return field<0>(); }
};

} // namespace client_server_protocol
