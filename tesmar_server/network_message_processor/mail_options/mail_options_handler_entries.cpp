#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// SMTP server options and test mail.
QList<RequestHandlerEntry> mailOptionsHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
