#pragma once

#include "aes_crypt.h"
#include "records/flat_set.h"
#include "sessions/user_intercom_summary.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QtGlobal>

namespace udp_datagram_processor_impl {

// The relay's view of one user session. UDP thread only.
class UdpConnection
{
public:
    // Takes the next audio channel id of the process.
    UdpConnection(qint64 userId, const QByteArray &userSessionId,
                  const QByteArray &userSessionIdHash);
    UdpConnection(const UdpConnection &) = delete;
    UdpConnection &operator=(const UdpConnection &) = delete;

    qint64 userId() const { return m_userId; }
    const QByteArray &userSessionId() const { return m_userSessionId; }
    const QByteArray &userSessionIdHash() const { return m_userSessionIdHash; }
    qint32 audioChannelId() const { return m_audioChannelId; }
    const UserIntercomSummary &userIntercomSummary() const { return m_userIntercomSummary; }
    // The summary's rooms to talk to, ascending and each once.
    const FlatSet<qint64> &peersToStreamAudioTo() const { return m_peersToStreamAudioTo; }
    const QList<qint64> &peersToReceiveAudioFrom() const
    {
        return m_userIntercomSummary.peersToReceiveAudioFrom().roomIds();
    }
    bool isVoiceEchoEnabled() const { return m_isVoiceEchoEnabled; }
    // Null and 0 until a datagram of the session has been read.
    const QHostAddress &address() const { return m_address; }
    quint16 port() const { return m_port; }
    // An IPv4 address, also in its IPv6-mapped form.
    bool isIpV4Address() const { return m_isIpV4Address; }
    const QByteArray &udpCryptKey() const { return m_udpCryptKey; }
    AesCrypt &cipher() { return m_cipher; }

    void setUserIntercomSummary(const UserIntercomSummary &userIntercomSummary);
    void setVoiceEchoEnabled(bool isVoiceEchoEnabled) { m_isVoiceEchoEnabled = isVoiceEchoEnabled; }
    void setAddress(const QHostAddress &address, quint16 port);
    void setUdpCryptKey(const QByteArray &udpCryptKey) { m_udpCryptKey = udpCryptKey; }

private:
    qint64 m_userId;
    QByteArray m_userSessionId;
    QByteArray m_userSessionIdHash;
    qint32 m_audioChannelId;
    UserIntercomSummary m_userIntercomSummary;
    FlatSet<qint64> m_peersToStreamAudioTo;
    bool m_isVoiceEchoEnabled = false;
    QHostAddress m_address;
    quint16 m_port = 0;
    bool m_isIpV4Address = false;
    QByteArray m_udpCryptKey;
    AesCrypt m_cipher;
};

} // namespace udp_datagram_processor_impl
