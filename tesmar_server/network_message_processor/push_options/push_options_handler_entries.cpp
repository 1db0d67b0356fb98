#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Push notification options and test pushes.
QList<RequestHandlerEntry> pushOptionsHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
