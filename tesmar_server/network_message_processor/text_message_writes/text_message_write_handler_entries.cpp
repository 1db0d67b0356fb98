#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Creating and changing text messages.
QList<RequestHandlerEntry> textMessageWriteHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
