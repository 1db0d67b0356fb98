/*
 * Reads the TLS options from the server property engine and answers with a rebuilt record that
 * lacks the pass phrase.
 */
#include "server_administration/impl/server_ssl_options_request_handler.h"

#include "engine.h"
#include "messages/server_administration/server_ssl_options_response.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

ServerSslOptionsRequestHandler::ServerSslOptionsRequestHandler(
    const ServerSslOptionsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> ServerSslOptionsRequestHandler::handle()
{
    const ServerSslOptions stored = context()->engine()->serverPropertyEngine()->serverSslOptions();
    // The last argument is the pass phrase and is left empty; the other three fields are passed on
    // as stored. SetServerSslOptionsRequestHandler keeps the stored pass phrase unless its change
    // flag is set, so a client can send this record back without knowing it.
    return std::make_unique<ServerSslOptionsResponse>(
        m_request.requestId(), ResponseError(),
        ServerSslOptions(stored.isUseCaCertificateForSsl(), stored.caCertificateInPem(),
                         stored.caCertificatePrivateKey(), QString()));
}

} // namespace network_message_processor_impl
