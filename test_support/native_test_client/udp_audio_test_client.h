#pragma once

#include "aes_crypt.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <memory>
#include <optional>

namespace client_server_protocol {
class AudioFrameEvent;
class NetworkMessage;
} // namespace client_server_protocol

namespace test_support {

// The UDP side of a client for tests: a socket on a free port of one local address, the
// session's id and key, audio datagrams built and read as a client does. Lives on the test's
// thread; the waits run its event loop.
class UdpAudioTestClient
{
public:
    static constexpr int defaultTimeoutMillis = 30000;

    explicit UdpAudioTestClient(const QHostAddress &localAddress);

    bool isBound() const { return m_socket.state() == QAbstractSocket::BoundState; }
    QUdpSocket &socket() { return m_socket; }
    void setUserSession(const QByteArray &userSessionId, const QByteArray &udpCryptKey);
    const QByteArray &userSessionId() const { return m_userSessionId; }

    // [hash of the session id, the inner list [session id, message] under the key].
    QByteArray datagram(const client_server_protocol::NetworkMessage &message);
    QByteArray audioFrameDatagram(const QByteArray &serializedAudioFrame);
    void send(const QByteArray &datagram, const QHostAddress &address, quint16 port);
    void sendAudioFrame(const QByteArray &serializedAudioFrame, const QHostAddress &address,
                        quint16 port);
    // A valid datagram of the session that is no audio frame: the server learns the client's
    // address from it and relays nothing.
    void sendHello(const QHostAddress &address, quint16 port);
    // A datagram that names no session.
    void sendUnknownSession(const QHostAddress &address, quint16 port);

    // The oldest datagram received and not yet taken; an invalid one after the timeout.
    QNetworkDatagram takeDatagram(int timeoutMillis = defaultTimeoutMillis);
    // The event of a datagram sent to this session: it must decrypt with the key and carry
    // this session's id. Nothing otherwise.
    std::optional<client_server_protocol::AudioFrameEvent>
    audioFrameEvent(const QByteArray &datagram);

private:
    QUdpSocket m_socket;
    AesCrypt m_cipher;
    QByteArray m_userSessionId;
    QByteArray m_udpCryptKey;
};

} // namespace test_support
