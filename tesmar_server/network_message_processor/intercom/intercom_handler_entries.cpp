#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Intercom summaries and nudges.
QList<RequestHandlerEntry> intercomHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
