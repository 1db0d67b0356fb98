#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "sessions/user_session_info_list.h"

namespace client_server_protocol {

// The sessions of a user, each named by its id hash. The debug text shows their number only.
class UserSessionInfosResponse final
    : public FieldListMessage<
          UserSessionInfosResponse, NetworkMessageType::UserSessionInfosResponse,
          MessageShape::response()
              .withErrorElement()
              .withErrorReadAfterFields()
              .withRequestIdShown(),
          MessageField<qint64, "m_userId">,
          NestedField<UserSessionInfoList, "m_userSessionInfos.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
    const UserSessionInfoList &userSessionInfos() const { return field<1>(); }
};

} // namespace client_server_protocol
