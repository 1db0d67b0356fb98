#pragma once

#include "handlers/request_handler.h"
#include "messages/user_administration/import_users_request.h"

class Engine;

namespace network_message_processor_impl {

// Creates the listed users with their memberships in one go, with the engine's signals blocked,
// then tells the sessions of the users who existed before to load their data again.
class ImportUsersRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit ImportUsersRequestHandler(const client_server_protocol::ImportUsersRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

    // Bad entries, or single rooms of them, are logged and skipped.
    static void doImport(const QList<client_server_protocol::UserToImport> &usersToImport,
                         Engine *engine);

private:
    client_server_protocol::ImportUsersRequest m_request;
};

} // namespace network_message_processor_impl
