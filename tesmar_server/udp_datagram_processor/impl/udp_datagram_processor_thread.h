#pragma once

#include "monitored_thread.h"

namespace udp_datagram_processor_impl {

// The UDP thread: runs the relay's event loop under the execution monitor. Takes the relay
// and starts at construction with the relay moved into it; the destructor ends the loop, waits
// for the thread and deletes the relay.
class UdpDatagramProcessorThread : public MonitoredThread
{
    Q_OBJECT

public:
    UdpDatagramProcessorThread(QObject *udpDatagramProcessorImpl, QObject *parent);
    ~UdpDatagramProcessorThread() override;

    QObject *udpDatagramProcessorImpl() const { return m_udpDatagramProcessorImpl; }

protected:
    void run() override;

private:
    QObject *m_udpDatagramProcessorImpl;
};

} // namespace udp_datagram_processor_impl
