#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// User sessions and web API access tokens.
QList<RequestHandlerEntry> sessionAdministrationHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
