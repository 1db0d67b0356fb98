#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "sessions/user_session_settings.h"

namespace client_server_protocol {

// The echo flags of the sending client's session. Unreadable settings bytes give null settings in
// a valid request.
class SetUserSessionSettingsRequest final
    : public FieldListMessage<
          SetUserSessionSettingsRequest, NetworkMessageType::SetUserSessionSettingsRequest,
          MessageShape::request().withRequestIdShown(),
          RecordBytesField<UserSessionSettings, "m_userSessionSettings.toString()">>
{
public:
    using FieldListMessage::FieldListMessage;
    const UserSessionSettings &userSessionSettings() const { return field<0>(); }
};

} // namespace client_server_protocol
