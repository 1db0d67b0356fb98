#include "dispatch/impl/request_handler_registry.h"

namespace network_message_processor_impl {

// User name availability, self-registration, e-mail address verification and their options.
QList<RequestHandlerEntry> selfRegistrationHandlerEntries()
{
    return {};
}

} // namespace network_message_processor_impl
