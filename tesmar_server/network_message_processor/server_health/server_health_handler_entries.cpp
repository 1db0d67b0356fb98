#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Server health, the crash simulation and crash reports.
QList<RequestHandlerEntry> serverHealthHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
