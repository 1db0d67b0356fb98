#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// User import.
QList<RequestHandlerEntry> userImportHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
