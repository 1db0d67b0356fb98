#pragma once

#include "messages/invitations/invite_answer_event.h"

namespace client_server_protocol {

// Tells the sender of an invitation that the recipient declined it.
using InviteDeclinedEvent = InviteAnswerEvent<NetworkMessageType::InviteDeclinedEvent>;

} // namespace client_server_protocol
