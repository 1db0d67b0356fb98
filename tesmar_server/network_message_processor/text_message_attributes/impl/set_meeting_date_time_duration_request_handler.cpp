/*
 * Copies the requested start and duration into the message's properties, with no check of the
 * values here.
 */
#include "text_message_attributes/impl/set_meeting_date_time_duration_request_handler.h"

namespace network_message_processor_impl {

void SetMeetingDateTimeDurationRequestHandler::change(TextMessage &textMessage) const
{
    textMessage.mutableProperties().setDateTimeDuration(request().meetingDateTimeDuration());
}

} // namespace network_message_processor_impl
