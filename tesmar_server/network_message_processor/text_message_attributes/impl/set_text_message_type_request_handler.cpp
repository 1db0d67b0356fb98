/*
 * Switches a message to the requested type and gives a new issue or meeting its starting
 * properties.
 */
#include "text_message_attributes/impl/set_text_message_type_request_handler.h"

#include <QDateTime>

namespace network_message_processor_impl {

void SetTextMessageTypeRequestHandler::change(TextMessage &textMessage) const
{
    // 30 * 60 * 1000 milliseconds.
    constexpr qint64 kMeetingDurationMillis = 1800000;
    const TextMessageType type = request().textMessageType();
    textMessage.setTextMessageType(type);
    // Other types get no starting values, and properties already set stay as they are.
    if (type == TextMessageType::Issue) {
        textMessage.mutableProperties().setIssueAssignees({userId()});
    } else if (type == TextMessageType::Meeting) {
        textMessage.mutableProperties().setDateTimeDuration(
            DateTimeDuration(QDateTime::currentMSecsSinceEpoch(), kMeetingDurationMillis));
    }
}

} // namespace network_message_processor_impl
