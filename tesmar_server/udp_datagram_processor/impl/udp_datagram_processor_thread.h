#pragma once

#include "monitored_thread.h"

namespace udp_datagram_processor_impl {

class UdpDatagramProcessorImpl;

// The UDP thread: runs the relay's event loop under the execution monitor. Starts at
// construction with the relay moved into it; the destructor ends the loop, waits for the
// thread and deletes the relay.
class UdpDatagramProcessorThread : public MonitoredThread
{
    Q_OBJECT

public:
    explicit UdpDatagramProcessorThread(QObject *parent);
    ~UdpDatagramProcessorThread() override;

    UdpDatagramProcessorImpl *udpDatagramProcessorImpl() const
    {
        return m_udpDatagramProcessorImpl;
    }

protected:
    void run() override;

private:
    UdpDatagramProcessorImpl *m_udpDatagramProcessorImpl;
};

} // namespace udp_datagram_processor_impl
