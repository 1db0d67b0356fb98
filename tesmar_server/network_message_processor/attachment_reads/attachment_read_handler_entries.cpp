#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Attachment reads.
QList<RequestHandlerEntry> attachmentReadHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
