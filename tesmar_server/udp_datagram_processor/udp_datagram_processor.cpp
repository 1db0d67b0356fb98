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

void UdpDatagramProcessor::restartUdpListener(quint16 port)
{
    post(&UdpDatagramProcessorImpl::restartUdpListener, port);
}

void UdpDatagramProcessor::setUserToRoomRelations(const UserToRoomRelationSet &userToRoomRelations)
{
    post(&UdpDatagramProcessorImpl::setUserToRoomRelations, userToRoomRelations);
}

void UdpDatagramProcessor::createUdpConnection(qint64 userId, const QByteArray &userSessionId,
                                               const QByteArray &userSessionIdHash)
{
    post(&UdpDatagramProcessorImpl::createUdpConnection, userId, userSessionId, userSessionIdHash);
}

void UdpDatagramProcessor::deleteUdpConnectionByUserSessionId(const QByteArray &userSessionId)
{
    post(&UdpDatagramProcessorImpl::deleteUdpConnectionByUserSessionId, userSessionId);
}

void UdpDatagramProcessor::setVoiceEchoEnabled(const QByteArray &userSessionId,
                                               bool isVoiceEchoEnabled)
{
    post(&UdpDatagramProcessorImpl::setVoiceEchoEnabled, userSessionId, isVoiceEchoEnabled);
}

void UdpDatagramProcessor::setUdpCryptKey(const QByteArray &userSessionId,
                                          const QByteArray &udpCryptKey)
{
    post(&UdpDatagramProcessorImpl::setUdpCryptKey, userSessionId, udpCryptKey);
}

void UdpDatagramProcessor::setUserIntercomSummary(const QByteArray &userSessionId,
                                                  const UserIntercomSummary &userIntercomSummary)
{
    post(&UdpDatagramProcessorImpl::setUserIntercomSummary, userSessionId, userIntercomSummary);
}
