#include "tcp_socket_worker.h"

#include "impl/idle_socket_buffers.h"
#include "logging/log_level_gate.h"
#include "logging/outside_input_log_scope.h"
#include "messages/connection/handshake_request.h"
#include "outgoing_frames.h"
#include "socket_worker_deliveries.h"
#include "timers/green_timer.h"
#include "tls_session_end.h"
#include "values/data_frame.h"
#include "wire/args_compression.h"

#include <QDebug>
#include <QSslSocket>
#include <QTcpSocket>

using client_server_protocol::ArgsCompression;
using client_server_protocol::HandshakeRequest;
using client_server_protocol::NetworkMessage;
using client_server_protocol::NetworkMessageType;

namespace tcp_connection_impl {

namespace {

// Bytes taken from the socket at a time, so that frames are cut between reads.
constexpr qint64 kReadChunkSize = 1024 * 1024;
// A signature may begin in the last bytes of a read that holds no signature.
constexpr qsizetype kSignaturePrefixSize = 7;
// A buffer that has shrunk below this keeps no more memory than it holds, so that idle
// connections do not keep the memory of their largest message.
constexpr qsizetype kKeptBufferCapacity = 64 * 1024;

void compact(QByteArray *buffer)
{
    if (buffer->capacity() > kKeptBufferCapacity && buffer->size() < kKeptBufferCapacity)
        buffer->squeeze();
}

} // namespace

std::atomic<qint64> TcpSocketWorker::s_pingTimeoutMillis{defaultPingTimeoutMillis};

TcpSocketWorker::TcpSocketWorker(QTcpSocket *socket, quint64 serial)
    : m_serial(serial)
    , m_socket(socket)
    , m_sslSocket(qobject_cast<QSslSocket *>(socket))
    , m_peerAddressText(socket->peerAddress().toString())
{
    m_socket->setParent(this);
}

TcpSocketWorker::~TcpSocketWorker()
{
    if (m_deliveries != nullptr)
        m_deliveries->remove(m_serial);
    // What was queued before the connection went is handed to the system before the close.
    if (!m_outBuffer.isEmpty() && m_socket->state() == QAbstractSocket::ConnectedState)
        flushOutBuffer();
    // Closing the socket must not call back into a worker that is going away.
    m_socket->disconnect(this);
    delete m_socket;
}

void TcpSocketWorker::setPingTimeoutMillis(qint64 millis)
{
    s_pingTimeoutMillis.store(millis);
}

template <typename Slot> void TcpSocketWorker::singleShot(qint64 millis, Slot slot)
{
    auto *timer = new GreenTimer(this);
    timer->setSingleShot(true);
    connect(timer, &GreenTimer::timeout, this, slot);
    connect(timer, &GreenTimer::timeout, timer, &QObject::deleteLater);
    timer->start(millis);
}

void TcpSocketWorker::start()
{
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The socket stops taking bytes from the system while this much waits unread, so that a
    // peer that sends faster than the worker reads is held back by the network.
    m_socket->setReadBufferSize(kReadChunkSize);
    freeSocketBuffersWhenEmpty(m_socket);
    // The handshake is over: its flight need not stay in the TLS buffers.
    if (m_sslSocket) {
        m_tls = TlsConnectionHandle::take(m_sslSocket);
        m_tls.releaseEmptyBuffers();
    }

    m_pingTimer = new GreenTimer(this);
    connect(m_pingTimer, &GreenTimer::timeout, this, &TcpSocketWorker::onPingTimeout);
    m_pingTimer->setInterval(s_pingTimeoutMillis.load());
    m_pingTimer->setSingleShot(true);
    m_pingTimer->start();

    connect(m_socket, &QIODevice::readyRead, this, &TcpSocketWorker::onSocketReadyRead);
    connect(m_socket, &QAbstractSocket::disconnected, this,
            &TcpSocketWorker::onSocketDisconnectedFromHost);
    // Once the system takes bytes again, the queue moves on without waiting for a retry.
    if (m_sslSocket) {
        connect(m_sslSocket, &QSslSocket::encryptedBytesWritten, this, [this] {
            if (!m_outBuffer.isEmpty())
                flushOutBuffer();
            m_tls.releaseEmptyBuffers();
        });
    } else {
        connect(m_socket, &QIODevice::bytesWritten, this, [this] {
            if (!m_outBuffer.isEmpty())
                flushOutBuffer();
        });
    }

    // A peer that ends its TLS session leaves the socket connected: the connection ends as if
    // dropped, off the socket's own call.
    const auto endIfTlsSessionEnded = [this] {
        if (isTlsSessionEndedByPeer(*m_socket))
            abortConnection();
    };
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this, endIfTlsSessionEnded] {
        QMetaObject::invokeMethod(this, endIfTlsSessionEnded, Qt::QueuedConnection);
    });

    // Bytes that arrived while the socket was being classified raise no further readyRead;
    // a peer that left or ended its TLS session meanwhile raises no further signal.
    // Queued, not on a coarse timer: the peer's first message is often already here.
    QMetaObject::invokeMethod(
        this,
        [this, endIfTlsSessionEnded] {
            onSocketReadyRead();
            endIfTlsSessionEnded();
            if (m_socket->state() == QAbstractSocket::UnconnectedState)
                onSocketDisconnectedFromHost();
        },
        Qt::QueuedConnection);
}

void TcpSocketWorker::onSocketReadyRead()
{
    if (m_pingTimer)
        m_pingTimer->start();
    const OutsideInputLogScope logScope(m_peerAddressText);
    while (m_socket->bytesAvailable() > 0) {
        const qsizetype oldSize = m_inBuffer.size();
        const qint64 chunkSize = qMin(m_socket->bytesAvailable(), kReadChunkSize);
        m_inBuffer.resize(oldSize + chunkSize);
        const qint64 readSize = m_socket->read(m_inBuffer.data() + oldSize, chunkSize);
        m_inBuffer.resize(oldSize + qMax<qint64>(readSize, 0));
        if (readSize <= 0 || !cutFrames())
            return;
    }
    m_tls.releaseEmptyBuffers();
}

qint32 TcpSocketWorker::maxFramePayloadSize() const
{
    return m_isBoundToUserSession ? maxDataFramePayloadSize : maxPreLoginDataFramePayloadSize;
}

bool TcpSocketWorker::cutFrames()
{
    for (;;) {
        const qsizetype sizeBefore = m_inBuffer.size();
        qint32 oversizedLength = -1;
        const DataFrame frame =
            DataFrame::readFrom(&m_inBuffer, maxFramePayloadSize(),
                                m_isBoundToUserSession ? nullptr : &oversizedLength);
        if (oversizedLength >= 0) {
            qWarning().noquote() << QStringLiteral("A frame of %1 bytes before login exceeds "
                                                   "the limit of %2 bytes. The connection is "
                                                   "closed.")
                                        .arg(oversizedLength)
                                        .arg(maxPreLoginDataFramePayloadSize);
            abortConnection();
            return false;
        }
        if (!frame.isNull())
            processFrame(frame.payload());
        else if (m_inBuffer.size() == sizeBefore)
            break;
    }
    // Without a signature at its start the buffer holds none at all.
    if (m_inBuffer.size() > kSignaturePrefixSize && !m_inBuffer.startsWith(DataFrame::signature()))
        m_inBuffer.remove(0, m_inBuffer.size() - kSignaturePrefixSize);
    compact(&m_inBuffer);
    // Between messages the buffer is usually empty: it then keeps no memory either.
    if (m_inBuffer.isEmpty())
        m_inBuffer.clear();
    // More than this without a frame cannot be the start of a valid frame.
    if (m_inBuffer.size() > DataFrame::headerSize + maxFramePayloadSize()) {
        qCritical() << "The input buffer holds" << m_inBuffer.size()
                    << "bytes without a frame. The connection is closed.";
        abortConnection();
        return false;
    }
    return true;
}

void TcpSocketWorker::processFrame(const QByteArray &payload)
{
    const qint64 maxUncompressedArgsSize = m_isBoundToUserSession
                                               ? ArgsCompression::maxUncompressedSize
                                               : ArgsCompression::maxPreLoginUncompressedSize;
    NetworkMessagePointer message(
        NetworkMessage::createFromByteArray(payload, maxUncompressedArgsSize));
    if (!message) {
        qCritical() << "Cannot create NetworkMessage from DataFrame.";
        return;
    }
    if (message->type() == NetworkMessageType::HandshakeRequest) {
        const auto &handshake = static_cast<const HandshakeRequest &>(*message);
        m_isArgsCompressionEnabled = handshake.networkMessageTypesSupportedByClient().contains(
            NetworkMessageType::NetworkMessageWithCompressedArgsDataMark);
    }
    emit networkMessageCreated(std::move(message));
}

bool TcpSocketWorker::enqueue(const OutgoingFrames &frames)
{
    const bool wasEmpty = m_outBuffer.isEmpty();
    m_outBuffer.append(frames.frame(m_isArgsCompressionEnabled));
    if (m_outBuffer.size() > maxOutBufferSize) {
        qCritical() << "Unable to send networkMessage to client because m_outBuffer is full.";
        return false;
    }
    // A buffer that held bytes already waits for the socket or for a flush already scheduled.
    return wasEmpty;
}

qint64 TcpSocketWorker::socketPendingBytes() const
{
    qint64 pending = m_socket->bytesToWrite();
    if (m_sslSocket)
        pending += m_sslSocket->encryptedBytesToWrite();
    return pending;
}

void TcpSocketWorker::flushOutBuffer()
{
    // A peer that has left makes every later write fail.
    const OutsideInputLogScope logScope(m_peerAddressText);
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        qCritical() << "QTcpSocket write error.";
        return;
    }
    // What a direct send did not take goes to the socket, which sends it after the rest.
    const bool isSentPastTheSocket = sendPastTheSocket();
    const bool isWrittenToTheSocket = !isSentPastTheSocket || !m_outBuffer.isEmpty();
    if (isWrittenToTheSocket) {
        const qint64 room = maxSocketPendingBytes - socketPendingBytes();
        const qint64 written = room <= 0 ? 0
                                         : m_socket->write(m_outBuffer.constData(),
                                                           qMin<qint64>(room, m_outBuffer.size()));
        if (written < 0) {
            qCritical() << "QTcpSocket write error.";
            return;
        }
        m_outBuffer.remove(0, written);
    }
    compact(&m_outBuffer);
    if (!m_outBuffer.isEmpty())
        scheduleFlushRetry();
    // What the system did not take waits in the socket, which sends it when it can.
    if (isWrittenToTheSocket || m_tls.hasUnsentBytes())
        m_socket->flush();
}

bool TcpSocketWorker::sendPastTheSocket()
{
    // A queue larger than the socket is given at once goes through the socket, whose signals
    // move it on as the system takes it.
    if (m_sslSocket == nullptr || m_outBuffer.size() > maxSocketPendingBytes)
        return false;
    const qint64 encrypted =
        m_tls.encryptAndSend(m_sslSocket, m_outBuffer.constData(), m_outBuffer.size());
    if (encrypted < 0)
        return false;
    m_outBuffer.remove(0, encrypted);
    return true;
}

void TcpSocketWorker::scheduleFlushRetry()
{
    if (m_isFlushRetryPending)
        return;
    KELVO_DEBUG()
        << "Not all data has been sent to the client. Another flushOutBuffer call will be "
           "made.";
    m_isFlushRetryPending = true;
    singleShot(flushRetryMillis, [this] {
        m_isFlushRetryPending = false;
        if (!m_outBuffer.isEmpty())
            flushOutBuffer();
    });
}

void TcpSocketWorker::onPingTimeout()
{
    KELVO_DEBUG() << "Ping timeout.";
    abortConnection();
}

void TcpSocketWorker::abortConnection()
{
    m_socket->abort();
    m_inBuffer.clear();
    m_outBuffer.clear();
    // A socket that was no longer connected reports no disconnection of its own.
    onSocketDisconnectedFromHost();
}

void TcpSocketWorker::onSocketDisconnectedFromHost()
{
    if (m_isDisconnectionReported)
        return;
    m_isDisconnectionReported = true;
    KELVO_DEBUG() << "Disconnected From Host.";
    emit disconnectedFromHost();
}

void TcpSocketWorker::setBoundToUserSession()
{
    m_isBoundToUserSession = true;
}

} // namespace tcp_connection_impl
