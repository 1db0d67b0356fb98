#pragma once

#include "enums/client_type.h"
#include "wire/network_message.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSslSocket>
#include <QString>

#include <memory>

namespace client_server_protocol {
class HandshakeResponse;
class LoginResponse;
class NetworkMessage;
} // namespace client_server_protocol

namespace test_support {

// A native-protocol client for tests: TLS without certificate checks, frames and messages
// both ways, and the handshake and login steps. Lives on the test's thread; the waits run its
// event loop.
class NativeTestClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMillis = 30000;
    static constexpr qint32 protocolVersion = 21;

    explicit NativeTestClient(QObject *parent = nullptr);
    ~NativeTestClient() override;

    // Connects and waits until the connection is encrypted.
    bool connectToServer(const QHostAddress &address, quint16 port,
                         int timeoutMillis = defaultTimeoutMillis);
    void disconnectFromServer();
    bool waitForDisconnected(int timeoutMillis = defaultTimeoutMillis);
    // Ends the TLS session (close_notify) and keeps the connection open below it, as a client
    // does that waits for the server's answer, until the server closes the connection. False
    // when it is still open after the time.
    bool endTlsSessionAndWaitForClose(int timeoutMillis = defaultTimeoutMillis);
    bool isConnected() const;
    QSslSocket &socket() { return m_socket; }

    void send(const client_server_protocol::NetworkMessage &message,
              bool isArgsCompressionEnabled = false);
    // Bytes as they stand, for split or damaged frames.
    void sendRaw(const QByteArray &bytes);
    // Waits until the socket has handed every written byte to the system.
    bool waitForBytesWritten(int timeoutMillis = defaultTimeoutMillis);
    qint32 nextRequestId() { return ++m_lastRequestId; }

    // Payloads of the frames received and not yet taken, oldest first.
    int payloadCount() const { return int(m_payloads.size()); }
    bool waitForPayloads(int count, int timeoutMillis = defaultTimeoutMillis);
    // The oldest payload; a null array after the timeout.
    QByteArray takePayload(int timeoutMillis = defaultTimeoutMillis);
    // The oldest message; null after the timeout or when it does not decode.
    std::unique_ptr<client_server_protocol::NetworkMessage>
    takeMessage(int timeoutMillis = defaultTimeoutMillis);
    // The oldest message of the type; the others stay queued.
    std::unique_ptr<client_server_protocol::NetworkMessage>
    takeMessage(client_server_protocol::NetworkMessageType type,
                int timeoutMillis = defaultTimeoutMillis);
    // An enumerator names the type; without this it would be taken for a timeout.
    std::unique_ptr<client_server_protocol::NetworkMessage>
    takeMessage(client_server_protocol::NetworkMessageType::Value type,
                int timeoutMillis = defaultTimeoutMillis)
    {
        return takeMessage(client_server_protocol::NetworkMessageType(type), timeoutMillis);
    }

    // The type of a payload, also of a compressed one.
    static client_server_protocol::NetworkMessageType payloadType(const QByteArray &payload);
    static bool isCompressedPayload(const QByteArray &payload);

    // Sends HandshakeRequest listing every type (with the compression mark when asked) and
    // waits for HandshakeResponse.
    std::unique_ptr<client_server_protocol::HandshakeResponse>
    handshake(bool acceptsCompressedArgs = true, qint32 clientProtocolVersion = protocolVersion,
              int timeoutMillis = defaultTimeoutMillis);
    // Sends LoginRequest and waits for LoginResponse.
    std::unique_ptr<client_server_protocol::LoginResponse>
    login(const QString &userName, const QString &password,
          ClientType clientType = ClientType::LinuxDesktop, const QString &clientDeviceToken = {},
          int timeoutMillis = defaultTimeoutMillis);

signals:
    void payloadReceived();

private:
    // The oldest message of the response's type as that class; null when none came or it
    // did not decode.
    template <typename Response>
    std::unique_ptr<Response> takeResponse(client_server_protocol::NetworkMessageType type,
                                           int timeoutMillis);

    void onReadyRead();
    int indexOfPayload(client_server_protocol::NetworkMessageType type) const;

    QSslSocket m_socket;
    QByteArray m_inBuffer;
    QList<QByteArray> m_payloads;
    qint32 m_lastRequestId = 0;
};

} // namespace test_support
