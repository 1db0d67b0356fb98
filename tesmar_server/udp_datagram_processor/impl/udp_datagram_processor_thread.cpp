#include "impl/udp_datagram_processor_thread.h"

#include "util/string_util.h"

#include <openssl/crypto.h>

namespace udp_datagram_processor_impl {

UdpDatagramProcessorThread::UdpDatagramProcessorThread(QObject *udpDatagramProcessorImpl,
                                                       QObject *parent)
    : MonitoredThread(parent)
    , m_udpDatagramProcessorImpl(udpDatagramProcessorImpl)
{
    setObjectName(StringUtil::fullClassNameFromFullMethodName(
        QStringLiteral("udp_datagram_processor_impl::UdpDatagramProcessorThread::"
                       "UdpDatagramProcessorThread")));
    m_udpDatagramProcessorImpl->moveToThread(this);
    start();
}

UdpDatagramProcessorThread::~UdpDatagramProcessorThread()
{
    quit();
    wait();
    delete m_udpDatagramProcessorImpl;
}

void UdpDatagramProcessorThread::run()
{
    MonitoredThread::run();
    // OpenSSL would free this thread's state only as the thread ends, which can be after
    // wait() has returned.
    OPENSSL_thread_stop();
}

} // namespace udp_datagram_processor_impl
