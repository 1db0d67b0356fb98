/*
 * Walks the logger's crash report files from the newest to the oldest and returns their texts, up
 * to the limit in the request.
 */
#include "server_administration/impl/server_crash_reports_request_handler.h"

#include "logging/application_logger.h"
#include "messages/server_administration/server_crash_reports_response.h"

#include <QFile>

using client_server_protocol::Response;
using client_server_protocol::ServerCrashReportsRequest;
using client_server_protocol::ServerCrashReportsResponse;

namespace network_message_processor_impl {

ServerCrashReportsRequestHandler::ServerCrashReportsRequestHandler(
    const ServerCrashReportsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> ServerCrashReportsRequestHandler::handle()
{
    QStringList reports;
    // Oldest first.
    const QFileInfoList files = ApplicationLogger::instance()->crashReportFiles();
    // The list is sorted oldest first, hence the reverse iterators: with files A, B, C and a limit
    // of 2 the answer is C, B. A limit of 0 reads no file.
    for (auto it = files.crbegin(); it != files.crend() && reports.size() < m_request.limit();
         ++it) {
        QFile file(it->absoluteFilePath());
        // A file that cannot be opened is left out and does not count towards the limit, so an
        // older one takes its place.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        reports.append(QStringLiteral("File: ") + it->absoluteFilePath() +
                       QStringLiteral("\r\n\r\n") + QString::fromUtf8(file.readAll()));
    }
    return std::make_unique<ServerCrashReportsResponse>(m_request.requestId(), reports);
}

} // namespace network_message_processor_impl
