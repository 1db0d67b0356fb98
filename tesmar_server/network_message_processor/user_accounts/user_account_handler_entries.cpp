#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Creating users and changing their names, passwords, profiles, roles and statuses.
QList<RequestHandlerEntry> userAccountHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
