#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// Text message reads and charts.
QList<RequestHandlerEntry> textMessageReadHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
