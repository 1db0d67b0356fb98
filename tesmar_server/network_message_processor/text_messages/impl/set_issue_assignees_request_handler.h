/*
 * Binds the shared field setter to the request and response types of one field. Only the change to
 * the message is written here; the constructors are inherited from the template.
 */
#pragma once

#include "handlers/impl/text_message_field_setter.h"
#include "messages/text_messages/set_issue_assignees_request.h"
#include "messages/text_messages/set_issue_assignees_response.h"

namespace network_message_processor_impl {

// Replaces the issue assignees of a text message.
class SetIssueAssigneesRequestHandler final
    : public TextMessageFieldSetter<client_server_protocol::SetIssueAssigneesRequest,
                                    client_server_protocol::SetIssueAssigneesResponse, true>
{
public:
    using TextMessageFieldSetter::TextMessageFieldSetter;

protected:
    // Edits the passed message in place and leaves the handler itself unchanged.
    void change(TextMessage &textMessage) const override;
};

} // namespace network_message_processor_impl
