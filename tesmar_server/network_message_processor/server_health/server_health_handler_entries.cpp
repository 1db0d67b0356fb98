#include "dispatch/impl/request_handler_registry.h"
#include "server_health/impl/delete_server_crash_reports_request_handler.h"
#include "server_health/impl/server_crash_reports_request_handler.h"
#include "server_health/impl/server_health_request_handler.h"
#include "server_health/impl/simulate_server_crash_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// Server health, the crash simulation and crash reports.
QList<RequestHandlerEntry> serverHealthHandlerEntries()
{
    return {
        RequestHandlerEntry::session<ServerHealthRequest, ServerHealthRequestHandler>(),
        RequestHandlerEntry::session<SimulateServerCrashRequest,
                                     SimulateServerCrashRequestHandler>(),
        RequestHandlerEntry::session<ServerCrashReportsRequest, ServerCrashReportsRequestHandler>(),
        RequestHandlerEntry::session<DeleteServerCrashReportsRequest,
                                     DeleteServerCrashReportsRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
