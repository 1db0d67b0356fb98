#include "dispatch/impl/request_handler_registry.h"
#include "tls_and_directory_options/impl/directory_server_options_request_handler.h"
#include "tls_and_directory_options/impl/server_ssl_options_request_handler.h"
#include "tls_and_directory_options/impl/set_directory_server_options_request_handler.h"
#include "tls_and_directory_options/impl/set_server_ssl_options_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// TLS and directory server options.
QList<RequestHandlerEntry> tlsAndDirectoryOptionsHandlerEntries()
{
    return {
        RequestHandlerEntry::session<DirectoryServerOptionsRequest,
                                     DirectoryServerOptionsRequestHandler>(),
        RequestHandlerEntry::session<SetDirectoryServerOptionsRequest,
                                     SetDirectoryServerOptionsRequestHandler>(),
        RequestHandlerEntry::session<ServerSslOptionsRequest, ServerSslOptionsRequestHandler>(),
        RequestHandlerEntry::session<SetServerSslOptionsRequest,
                                     SetServerSslOptionsRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
