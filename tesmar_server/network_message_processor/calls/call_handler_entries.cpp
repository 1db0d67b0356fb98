#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Calls, screen sharing and remote control.
QList<RequestHandlerEntry> callHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
