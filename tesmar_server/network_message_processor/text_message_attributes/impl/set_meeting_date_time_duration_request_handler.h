/*
 * Binds the meeting time request and response to the shared TextMessageFieldSetter base and
 * inherits its constructors; the write of the date, time and duration is the one step added.
 */
#pragma once

#include "handlers/impl/text_message_field_setter.h"
#include "messages/text_message_attributes/set_meeting_date_time_duration_request.h"
#include "messages/text_message_attributes/set_meeting_date_time_duration_response.h"

namespace network_message_processor_impl {

// Sets the meeting time of a text message as given.
class SetMeetingDateTimeDurationRequestHandler final
    : public TextMessageFieldSetter<client_server_protocol::SetMeetingDateTimeDurationRequest,
                                    client_server_protocol::SetMeetingDateTimeDurationResponse,
                                    false>
{
public:
    using TextMessageFieldSetter::TextMessageFieldSetter;

protected:
    // Edits the passed message in place, leaving its type alone.
    void change(TextMessage &textMessage) const override;
};

} // namespace network_message_processor_impl
