#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/user_intercom_summary_field.h"
#include "sessions/user_intercom_summary.h"

namespace client_server_protocol {

// A user's intercom summary, merged over all the user's sessions. The room lists are read sorted
// and without repeats.
class UserIntercomSummaryUpdatedEvent final
    : public FieldListMessage<
          UserIntercomSummaryUpdatedEvent, NetworkMessageType::UserIntercomSummaryUpdatedEvent,
          MessageShape::event(), UserIntercomSummaryField<"m_userIntercomSummary.toString()">>
{
public:
    using FieldListMessage::FieldListMessage;
    const UserIntercomSummary &userIntercomSummary() const { return field<0>(); }
};

} // namespace client_server_protocol
