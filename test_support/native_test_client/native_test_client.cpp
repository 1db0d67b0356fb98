#include "native_test_client.h"

#include "messages/connection/handshake_request.h"
#include "messages/connection/handshake_response.h"
#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "util/host_port.h"
#include "values/data_frame.h"

#include "wait_until.h"
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QtEndian>

#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using client_server_protocol::HandshakeRequest;
using client_server_protocol::HandshakeResponse;
using client_server_protocol::LoginRequest;
using client_server_protocol::LoginResponse;
using client_server_protocol::NetworkMessage;
using client_server_protocol::NetworkMessageType;

namespace test_support {

namespace {

// Larger than any frame the server writes.
constexpr qint32 kMaxPayloadSize = 0x7FFFFFF0;

quint16 uint16At(const QByteArray &bytes, qsizetype position)
{
    return qFromLittleEndian<quint16>(bytes.constData() + position);
}

} // namespace

NativeTestClient::NativeTestClient(QObject *parent)
    : QObject(parent)
{
    QSslConfiguration configuration = m_socket.sslConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_socket.setSslConfiguration(configuration);
    connect(&m_socket, &QIODevice::readyRead, this, &NativeTestClient::onReadyRead);
}

NativeTestClient::~NativeTestClient()
{
    m_socket.disconnect(this);
    m_socket.abort();
}

bool NativeTestClient::connectToServer(const QHostAddress &address, quint16 port, int timeoutMillis)
{
    // The server may run on this thread, so the wait runs the event loop.
    m_socket.connectToHostEncrypted(address.toString(), port);
    // A server that closes the connection ends the wait.
    waitUntil(
        [this] {
            return m_socket.isEncrypted() || m_socket.state() == QAbstractSocket::UnconnectedState;
        },
        timeoutMillis);
    return m_socket.isEncrypted();
}

void NativeTestClient::disconnectFromServer()
{
    m_socket.disconnectFromHost();
}

bool NativeTestClient::waitForDisconnected(int timeoutMillis)
{
    return waitUntil([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; },
                     timeoutMillis);
}

bool NativeTestClient::endTlsSessionAndWaitForClose(int timeoutMillis)
{
    // A second descriptor keeps the connection open once the TLS socket has closed its own.
    const int descriptor = ::dup(int(m_socket.socketDescriptor()));
    if (descriptor < 0)
        return false;
    QElapsedTimer timer;
    timer.start();
    // The socket is unconnected once it has handed its close_notify to the system.
    m_socket.disconnectFromHost();
    bool isClosed = false;
    if (!waitForDisconnected(timeoutMillis))
        timer.invalidate();
    while (!isClosed && timer.isValid() && !timer.hasExpired(timeoutMillis)) {
        pollfd entry{descriptor, POLLIN, 0};
        if (::poll(&entry, 1, int(qMax<qint64>(0, timeoutMillis - timer.elapsed()))) <= 0)
            break;
        // Whatever the server still sends is passed over; the end or a reset closes.
        char buffer[4096];
        const ssize_t received = ::recv(descriptor, buffer, sizeof buffer, 0);
        isClosed = received == 0 || (received < 0 && errno != EAGAIN && errno != EINTR);
    }
    ::close(descriptor);
    return isClosed;
}

bool NativeTestClient::isConnected() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

void NativeTestClient::send(const NetworkMessage &message, bool isArgsCompressionEnabled)
{
    sendRaw(DataFrame(message.toByteArray(isArgsCompressionEnabled)).toByteArray());
}

void NativeTestClient::sendRaw(const QByteArray &bytes)
{
    m_socket.write(bytes);
    m_socket.flush();
}

bool NativeTestClient::waitForBytesWritten(int timeoutMillis)
{
    return waitUntil(
        [this] { return m_socket.bytesToWrite() == 0 && m_socket.encryptedBytesToWrite() == 0; },
        timeoutMillis);
}

void NativeTestClient::onReadyRead()
{
    m_inBuffer.append(m_socket.readAll());
    for (;;) {
        const qsizetype sizeBefore = m_inBuffer.size();
        const DataFrame frame = DataFrame::readFrom(&m_inBuffer, kMaxPayloadSize);
        if (!frame.isNull())
            m_payloads.append(frame.payload());
        else if (m_inBuffer.size() == sizeBefore)
            break;
    }
    emit payloadReceived();
}

bool NativeTestClient::waitForPayloads(int count, int timeoutMillis)
{
    return waitUntil([this, count] { return m_payloads.size() >= count; }, timeoutMillis);
}

QByteArray NativeTestClient::takePayload(int timeoutMillis)
{
    if (!waitForPayloads(1, timeoutMillis))
        return QByteArray();
    return m_payloads.takeFirst();
}

std::unique_ptr<NetworkMessage> NativeTestClient::takeMessage(int timeoutMillis)
{
    const QByteArray payload = takePayload(timeoutMillis);
    if (payload.isNull())
        return nullptr;
    return NetworkMessage::createFromByteArray(payload);
}

int NativeTestClient::indexOfPayload(NetworkMessageType type) const
{
    for (int i = 0; i < m_payloads.size(); ++i) {
        if (payloadType(m_payloads.at(i)) == type)
            return i;
    }
    return -1;
}

std::unique_ptr<NetworkMessage> NativeTestClient::takeMessage(NetworkMessageType type,
                                                              int timeoutMillis)
{
    if (!waitUntil([this, type] { return indexOfPayload(type) >= 0; }, timeoutMillis))
        return nullptr;
    return NetworkMessage::createFromByteArray(m_payloads.takeAt(indexOfPayload(type)));
}

bool NativeTestClient::isCompressedPayload(const QByteArray &payload)
{
    return payload.size() >= 4 &&
           uint16At(payload, 0) ==
               quint16(NetworkMessageType::NetworkMessageWithCompressedArgsDataMark);
}

NetworkMessageType NativeTestClient::payloadType(const QByteArray &payload)
{
    if (payload.size() < 2)
        return NetworkMessageType::Unknown;
    const qsizetype position = isCompressedPayload(payload) ? 2 : 0;
    return NetworkMessageType::fromInt16Value(qint16(uint16At(payload, position)));
}

template <typename Response>
std::unique_ptr<Response> NativeTestClient::takeResponse(NetworkMessageType type, int timeoutMillis)
{
    std::unique_ptr<NetworkMessage> message = takeMessage(type, timeoutMillis);
    return std::unique_ptr<Response>(static_cast<Response *>(message.release()));
}

std::unique_ptr<HandshakeResponse> NativeTestClient::handshake(bool acceptsCompressedArgs,
                                                               qint32 clientProtocolVersion,
                                                               int timeoutMillis)
{
    QList<qint16> types = NetworkMessageType::allValues();
    if (!acceptsCompressedArgs)
        types.removeAll(qint16(NetworkMessageType::NetworkMessageWithCompressedArgsDataMark));
    send(HandshakeRequest(nextRequestId(), clientProtocolVersion, HostPort(), types));
    return takeResponse<HandshakeResponse>(NetworkMessageType::HandshakeResponse, timeoutMillis);
}

std::unique_ptr<LoginResponse>
NativeTestClient::login(const QString &userName, const QString &password, ClientType clientType,
                        const QString &clientDeviceToken, int timeoutMillis)
{
    send(LoginRequest(nextRequestId(), userName, password, clientType, clientDeviceToken, false));
    return takeResponse<LoginResponse>(NetworkMessageType::LoginResponse, timeoutMillis);
}

} // namespace test_support
