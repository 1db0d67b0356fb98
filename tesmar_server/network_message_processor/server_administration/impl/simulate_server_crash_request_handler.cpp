/*
 * Triggers the crash that the request's type selects and then answers, if the process is still
 * running.
 */
#include "server_administration/impl/simulate_server_crash_request_handler.h"

#include "execution_monitor.h"
#include "messages/server_administration/simulate_server_crash_response.h"

using client_server_protocol::ResponseError;
using client_server_protocol::SimulateServerCrashRequest;
using client_server_protocol::SimulateServerCrashResponse;

namespace network_message_processor_impl {

SimulateServerCrashRequestHandler::SimulateServerCrashRequestHandler(
    const SimulateServerCrashRequest &request)
    : m_request(request)
{
}

// Overrides process() and not handle() as the other handlers here do, so it has to pass its
// response to finalize() itself.
void SimulateServerCrashRequestHandler::process()
{
    switch (m_request.crashThreadType()) {
    case currentThreadCrash:
        ExecutionMonitor::simulateCrashInCurrentThread();
        break;
    case workerThreadCrash:
        ExecutionMonitor::simulateCrashInWorkerThread();
        break;
    // An unknown type causes no crash and gets the same answer as a worker thread crash.
    default:
        break;
    }
    finalize(std::make_shared<SimulateServerCrashResponse>(m_request.requestId(), ResponseError()));
}

} // namespace network_message_processor_impl
