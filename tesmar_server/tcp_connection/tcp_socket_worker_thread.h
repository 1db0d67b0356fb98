#pragma once

#include "monitored_thread.h"

#include <QList>

namespace tcp_connection_impl {

class SocketWorkerDeliveries;

// One of the process-wide socket worker threads; its event loop runs inside the execution
// monitor. Started at construction; the destructor ends the loop and waits for the thread.
class TcpSocketWorkerThread : public MonitoredThread
{
    Q_OBJECT

public:
    TcpSocketWorkerThread();
    ~TcpSocketWorkerThread() override;

    // One thread per hardware thread, built by the first call (also under concurrent first
    // calls) and deleted with the application object.
    static QList<TcpSocketWorkerThread *> threads();
    // A thread of the list, each equally likely.
    static TcpSocketWorkerThread *randomThread();

    // Lives on this thread.
    SocketWorkerDeliveries *deliveries() const { return m_deliveries; }

protected:
    void run() override;

private:
    SocketWorkerDeliveries *m_deliveries;
};

} // namespace tcp_connection_impl
