#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Basic, room-specific and personal permissions.
QList<RequestHandlerEntry> permissionSettingsHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
