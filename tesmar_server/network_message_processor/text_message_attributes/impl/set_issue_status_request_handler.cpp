/*
 * Copies the request's issue status into the properties of the text message it is handed.
 */
#include "text_message_attributes/impl/set_issue_status_request_handler.h"

namespace network_message_processor_impl {

void SetIssueStatusRequestHandler::change(TextMessage &textMessage) const
{
    textMessage.mutableProperties().setIssueStatus(request().issueStatus());
}

} // namespace network_message_processor_impl
