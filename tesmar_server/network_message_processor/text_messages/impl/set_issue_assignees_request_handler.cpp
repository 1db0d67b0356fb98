/*
 * Overwrites the whole assignee property with the requested user ids, so an empty request clears
 * it.
 */
#include "text_messages/impl/set_issue_assignees_request_handler.h"

namespace network_message_processor_impl {

void SetIssueAssigneesRequestHandler::change(TextMessage &textMessage) const
{
    textMessage.mutableProperties().setIssueAssignees(request().issueAssigneesUserIds().values());
}

} // namespace network_message_processor_impl
