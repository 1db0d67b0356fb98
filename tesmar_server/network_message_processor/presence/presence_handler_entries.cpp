#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Presence, idle state, session settings, ping scores and times.
QList<RequestHandlerEntry> presenceHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
