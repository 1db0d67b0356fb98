#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// SVC video frames and their confirmations.
QList<RequestHandlerEntry> svcVideoHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
