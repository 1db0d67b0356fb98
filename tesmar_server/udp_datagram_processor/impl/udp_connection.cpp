#include "impl/udp_connection.h"

#include <atomic>

namespace udp_datagram_processor_impl {

namespace {

// Every relay of the process draws from it; ids are never reused.
std::atomic<qint32> nextAudioChannelId{1};

} // namespace

UdpConnection::UdpConnection(qint64 userId, const QByteArray &userSessionId,
                             const QByteArray &userSessionIdHash)
    : m_userId(userId)
    , m_userSessionId(userSessionId)
    , m_userSessionIdHash(userSessionIdHash)
    , m_audioChannelId(nextAudioChannelId.fetch_add(1, std::memory_order_relaxed))
    , m_userIntercomSummary(userId, IntercomPeers(), IntercomPeers(), IntercomPeers(),
                            IntercomPeers())
{
    m_cipher.setPaddingEnabled(false);
}

void UdpConnection::setUserIntercomSummary(const UserIntercomSummary &userIntercomSummary)
{
    m_userIntercomSummary = userIntercomSummary;
    m_peersToStreamAudioTo = FlatSet<qint64>(userIntercomSummary.peersToStreamAudioTo().roomIds());
}

void UdpConnection::setAddress(const QHostAddress &address, quint16 port)
{
    m_address = address;
    m_port = port;
    address.toIPv4Address(&m_isIpV4Address);
}

} // namespace udp_datagram_processor_impl
