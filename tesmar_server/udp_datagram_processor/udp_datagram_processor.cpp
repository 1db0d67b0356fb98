#include "udp_datagram_processor.h"

#include "impl/udp_datagram_processor_impl.h"
#include "impl/udp_datagram_processor_thread.h"

#include <functional>

using udp_datagram_processor_impl::UdpDatagramProcessorImpl;
using udp_datagram_processor_impl::UdpDatagramProcessorThread;

UdpDatagramProcessor::UdpDatagramProcessor(QObject *parent)
    : QObject(parent)
    , m_impl(new UdpDatagramProcessorImpl)
    , m_thread(new UdpDatagramProcessorThread(m_impl, parent))
{
    connect(m_impl, &UdpDatagramProcessorImpl::udpListenerRestarted, this,
            &UdpDatagramProcessor::udpListenerRestarted);
}

UdpDatagramProcessor::~UdpDatagramProcessor()
{
    delete m_thread.data();
}

template <typename Method, typename... Args>
void UdpDatagramProcessor::post(Method method, const Args &...args)
{
    QMetaObject::invokeMethod(m_impl, std::bind_front(method, m_impl, args...),
                              Qt::QueuedConnection);
}

#define TESMAR_UDP_DATAGRAM_PROCESSOR_ARGUMENTS(...) __VA_ARGS__
#define TESMAR_UDP_DATAGRAM_PROCESSOR_POST(name, parameters, arguments)                            \
    void UdpDatagramProcessor::name parameters                                                     \
    {                                                                                              \
        post(&UdpDatagramProcessorImpl::name, TESMAR_UDP_DATAGRAM_PROCESSOR_ARGUMENTS arguments);  \
    }
TESMAR_UDP_DATAGRAM_PROCESSOR_OPERATIONS(TESMAR_UDP_DATAGRAM_PROCESSOR_POST)
#undef TESMAR_UDP_DATAGRAM_PROCESSOR_POST
#undef TESMAR_UDP_DATAGRAM_PROCESSOR_ARGUMENTS
