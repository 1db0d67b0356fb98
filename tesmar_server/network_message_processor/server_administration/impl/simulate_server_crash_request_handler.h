#pragma once

#include "handlers/request_handler.h"
#include "messages/server_administration/simulate_server_crash_request.h"

namespace network_message_processor_impl {

// Crashes the main thread (type 0, which ends the process with a crash report) or a new worker
// thread (type 1); other types do nothing.
class SimulateServerCrashRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    static constexpr qint8 currentThreadCrash = 0;
    static constexpr qint8 workerThreadCrash = 1;

    explicit SimulateServerCrashRequestHandler(
        const client_server_protocol::SimulateServerCrashRequest &request);

    void process() override;

private:
    client_server_protocol::SimulateServerCrashRequest m_request;
};

} // namespace network_message_processor_impl
