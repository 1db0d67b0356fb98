#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Users by id, user search, thumbnails and pictures.
QList<RequestHandlerEntry> userLookupHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
