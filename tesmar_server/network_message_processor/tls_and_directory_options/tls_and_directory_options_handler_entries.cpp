#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// TLS and directory server options.
QList<RequestHandlerEntry> tlsAndDirectoryOptionsHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
