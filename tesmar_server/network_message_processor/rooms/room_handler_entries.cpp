#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Creating, cloning, renaming, reading and deleting rooms.
QList<RequestHandlerEntry> roomHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
