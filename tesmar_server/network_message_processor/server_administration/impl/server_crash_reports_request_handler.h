#pragma once

#include "handlers/request_handler.h"
#include "messages/server_administration/server_crash_reports_request.h"

namespace network_message_processor_impl {

// The texts of the newest crash report files, newest first, at most the request's limit; each
// is "File: ", the absolute path, an empty line and the file's content.
class ServerCrashReportsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit ServerCrashReportsRequestHandler(
        const client_server_protocol::ServerCrashReportsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    client_server_protocol::ServerCrashReportsRequest m_request;
};

} // namespace network_message_processor_impl
