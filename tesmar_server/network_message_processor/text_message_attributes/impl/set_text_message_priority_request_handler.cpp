/*
 * Copies the request's priority into the properties of the text message it is handed to change.
 */
#include "text_message_attributes/impl/set_text_message_priority_request_handler.h"

namespace network_message_processor_impl {

void SetTextMessagePriorityRequestHandler::change(TextMessage &textMessage) const
{
    textMessage.mutableProperties().setPriority(request().textMessagePriority());
}

} // namespace network_message_processor_impl
