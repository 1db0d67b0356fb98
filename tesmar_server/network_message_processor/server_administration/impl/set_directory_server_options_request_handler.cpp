/*
 * Checks that the request carries an options record, settles which administrator password applies
 * and stores the combined record in the server property engine. The stored password is read before
 * the record is overwritten.
 */
#include "server_administration/impl/set_directory_server_options_request_handler.h"

#include "engine.h"
#include "handlers/null_options_record_check.h"
#include "messages/server_administration/set_directory_server_options_response.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

SetDirectoryServerOptionsRequestHandler::SetDirectoryServerOptionsRequestHandler(
    const SetDirectoryServerOptionsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetDirectoryServerOptionsRequestHandler::handle()
{
    // Has to come first, since the code below reads the fields of the record. A non-null result is
    // the finished refusal, and nothing is stored.
    if (auto refusal = nullOptionsRecordRefusal<SetDirectoryServerOptionsResponse>(
            m_request, m_request.directoryServerOptions()))
        return refusal;
    ServerPropertyEngine *properties = context()->engine()->serverPropertyEngine();
    const DirectoryServerOptions &sent = m_request.directoryServerOptions();
    // The flag decides, not the content: an empty password with the flag set replaces the stored
    // one, while a password sent without the flag is ignored.
    const QString adminPassword = m_request.changeAdminPassword()
                                      ? sent.adminPassword()
                                      : properties->directoryServerOptions().adminPassword();
    // The record is built anew because its password may come from a different source than the
    // other fields. The arguments go by position, so a field added to the options must be passed
    // on here too, and likewise in DirectoryServerOptionsRequestHandler.
    properties->setDirectoryServerOptions(DirectoryServerOptions(
        sent.isDirectoryServerEnabled(), sent.hostPort(), sent.isSslEnabled(), sent.adminDn(),
        adminPassword, sent.baseDnForUserAuth(), sent.attrNameForUserAuth(),
        sent.isUserSyncEnabled(), sent.userSyncIntervalInMillis(), sent.fieldMapping()));
    return std::make_unique<SetDirectoryServerOptionsResponse>(m_request.requestId(),
                                                               ResponseError());
}

} // namespace network_message_processor_impl
