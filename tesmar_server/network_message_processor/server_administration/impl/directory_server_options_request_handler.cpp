/*
 * Reads the directory options from the server property engine and answers with a rebuilt record
 * that lacks the administrator password.
 */
#include "server_administration/impl/directory_server_options_request_handler.h"

#include "engine.h"
#include "messages/server_administration/directory_server_options_response.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

DirectoryServerOptionsRequestHandler::DirectoryServerOptionsRequestHandler(
    const DirectoryServerOptionsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> DirectoryServerOptionsRequestHandler::handle()
{
    const DirectoryServerOptions stored =
        context()->engine()->serverPropertyEngine()->directoryServerOptions();
    // The arguments go by position, and the empty string in fifth place stands where the password
    // belongs. A client that sends this record back must leave the change flag of the set request
    // off, or the empty password replaces the stored one.
    return std::make_unique<DirectoryServerOptionsResponse>(
        m_request.requestId(), ResponseError(),
        DirectoryServerOptions(
            stored.isDirectoryServerEnabled(), stored.hostPort(), stored.isSslEnabled(),
            stored.adminDn(), QString(), stored.baseDnForUserAuth(), stored.attrNameForUserAuth(),
            stored.isUserSyncEnabled(), stored.userSyncIntervalInMillis(), stored.fieldMapping()));
}

} // namespace network_message_processor_impl
