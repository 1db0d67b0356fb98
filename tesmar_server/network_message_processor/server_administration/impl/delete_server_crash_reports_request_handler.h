/*
 * Declares a handler that takes its request at construction and hands the finished response over
 * to the caller of handle().
 */
#pragma once

#include "handlers/request_handler.h"
#include "messages/server_administration/delete_server_crash_reports_request.h"

namespace network_message_processor_impl {

// Deletes every crash report file.
class DeleteServerCrashReportsRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit DeleteServerCrashReportsRequestHandler(
        const client_server_protocol::DeleteServerCrashReportsRequest &request);

    std::unique_ptr<client_server_protocol::Response> handle() override;

private:
    // Held by value, so the handler does not depend on how long the constructor's argument lives.
    client_server_protocol::DeleteServerCrashReportsRequest m_request;
};

} // namespace network_message_processor_impl
