/*
 * Copies the request's issue type into the properties of the message it is handed.
 */
#include "text_message_attributes/impl/set_issue_type_request_handler.h"

namespace network_message_processor_impl {

void SetIssueTypeRequestHandler::change(TextMessage &textMessage) const
{
    textMessage.mutableProperties().setIssueType(request().issueType());
}

} // namespace network_message_processor_impl
