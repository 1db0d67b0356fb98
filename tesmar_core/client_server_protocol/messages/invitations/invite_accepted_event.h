#pragma once

#include "messages/invitations/invite_answer_event.h"

namespace client_server_protocol {

// Tells the sender of an invitation that the recipient accepted it.
using InviteAcceptedEvent = InviteAnswerEvent<NetworkMessageType::InviteAcceptedEvent>;

} // namespace client_server_protocol
