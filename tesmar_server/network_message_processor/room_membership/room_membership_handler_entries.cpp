#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Room members, moderators, member flags and room options.
QList<RequestHandlerEntry> roomMembershipHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
