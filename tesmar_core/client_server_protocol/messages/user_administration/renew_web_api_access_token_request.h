#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// Renews the web API access token of a user, to expire at the given moment.
class RenewWebApiAccessTokenRequest final
    : public FieldListMessage<
          RenewWebApiAccessTokenRequest, NetworkMessageType::RenewWebApiAccessTokenRequest,
          MessageShape::request().withRequestIdShown(), MessageField<qint64, "m_targetUserId">,
          MessageField<qint64, "m_expireUtcInMillis">>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 targetUserId() const { return field<0>(); }
    qint64 expireUtcInMillis() const { return field<1>(); }
};

} // namespace client_server_protocol
