#include "dispatch/impl/request_handler_registry.h"
#include "login/impl/login_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Login.
QList<RequestHandlerEntry> loginHandlerEntries()
{
    return {
        RequestHandlerEntry::preLogin<LoginRequest, LoginRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
