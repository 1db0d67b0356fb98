#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Creating and changing attachments and their files.
QList<RequestHandlerEntry> attachmentWriteHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
