#include "dispatch/impl/request_handler_registry.h"
#include "user_import/impl/import_users_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// User import.
QList<RequestHandlerEntry> userImportHandlerEntries()
{
    using E = RequestHandlerEntry;
    return {
        E::session<ImportUsersRequest, ImportUsersRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
