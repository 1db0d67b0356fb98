/*
 * Has the application logger remove its crash reports, then answers with the request's id and a
 * default ResponseError.
 */
#include "server_administration/impl/delete_server_crash_reports_request_handler.h"

#include "logging/application_logger.h"
#include "messages/server_administration/delete_server_crash_reports_response.h"

using client_server_protocol::DeleteServerCrashReportsRequest;
using client_server_protocol::DeleteServerCrashReportsResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

DeleteServerCrashReportsRequestHandler::DeleteServerCrashReportsRequestHandler(
    const DeleteServerCrashReportsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> DeleteServerCrashReportsRequestHandler::handle()
{
    // The logger is one instance for the whole process, the same one from which
    // ServerCrashReportsRequestHandler lists the files, so both handlers work on the same reports.
    ApplicationLogger::instance()->removeAllCrashReports();
    return std::make_unique<DeleteServerCrashReportsResponse>(m_request.requestId(),
                                                              ResponseError());
}

} // namespace network_message_processor_impl
