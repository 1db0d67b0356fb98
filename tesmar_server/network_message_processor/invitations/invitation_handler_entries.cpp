#include "dispatch/impl/request_handler_registry.h"
#include "messages/invitations/accept_invite_request.h"
#include "messages/invitations/decline_invite_request.h"
#include "messages/invitations/send_invite_request.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Invitations: granted to everybody, with no handler, so that the dispatch answers them as
// unhandled.
QList<RequestHandlerEntry> invitationHandlerEntries()
{
    return {
        RequestHandlerEntry::withoutHandler<SendInviteRequest>(&alwaysGranted),
        RequestHandlerEntry::withoutHandler<AcceptInviteRequest>(&alwaysGranted),
        RequestHandlerEntry::withoutHandler<DeclineInviteRequest>(&alwaysGranted),
    };
}

} // namespace network_message_processor_impl
