#include "calls/impl/accept_call_request_handler.h"
#include "calls/impl/end_call_request_handler.h"
#include "dispatch/impl/request_handler_registry.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Accepting and ending calls.
QList<RequestHandlerEntry> callHandlerEntries()
{
    return {
        RequestHandlerEntry::session<AcceptCallRequest, AcceptCallRequestHandler>(&alwaysGranted),
        RequestHandlerEntry::session<EndCallRequest, EndCallRequestHandler>(&alwaysGranted),
    };
}

} // namespace network_message_processor_impl
