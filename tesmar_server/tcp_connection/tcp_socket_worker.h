#pragma once

#include "tls_connection_handle.h"
#include "wire/network_message_pointer.h"

#include <QByteArray>
#include <QObject>
#include <QtGlobal>

#include <atomic>

class GreenTimer;
class QSslSocket;
class QTcpSocket;

namespace tcp_connection_impl {

class OutgoingFrames;
class SocketWorkerDeliveries;

// The socket half of a TcpConnection, living on a socket worker thread: reads the socket,
// cuts frames, decodes messages, and encodes, frames and writes the messages to send.
class TcpSocketWorker : public QObject
{
    Q_OBJECT
    friend class SocketWorkerDeliveries;

public:
    static constexpr qint32 maxDataFramePayloadSize = 0x800000;
    // Before login a client sends only small messages (handshake, login, registration, name
    // checks): a longer frame closes the connection.
    static constexpr qint32 maxPreLoginDataFramePayloadSize = 64 * 1024;
    static constexpr qsizetype maxOutBufferSize = 41943040;
    // Bytes handed to the socket but not yet taken by the system: the socket buffers without
    // limit, so the rest waits in m_outBuffer, where the out-buffer limit sees it.
    static constexpr qint64 maxSocketPendingBytes = 1024 * 1024;
    static constexpr qint64 defaultPingTimeoutMillis = 31500;
    static constexpr qint64 flushRetryMillis = 100;

    // The socket becomes a child of the worker. The serial names the worker on its thread for
    // the deliveries, and is never used again.
    TcpSocketWorker(QTcpSocket *socket, quint64 serial);
    ~TcpSocketWorker() override;

    quint64 serial() const { return m_serial; }
    const QString &peerAddressText() const { return m_peerAddressText; }
    // Whether the client reads compressed arguments; on the worker's thread.
    bool isArgsCompressionEnabled() const { return m_isArgsCompressionEnabled; }

    // Runs on the worker's thread once it has been moved there.
    void start();
    // Queues the frame of the form this connection reads, to be written at the next flush with
    // the others queued meanwhile. True when the queue was empty: a flush is to be scheduled.
    bool enqueue(const OutgoingFrames &frames);
    void onPingTimeout();
    // Compressed arguments of later messages may inflate to the larger bound of a logged-in
    // connection.
    void setBoundToUserSession();

    // The ping timeout of workers started from now on (tests shorten it).
    static void setPingTimeoutMillis(qint64 millis);

signals:
    void networkMessageCreated(NetworkMessagePointer message);
    void disconnectedFromHost();

public slots:
    void onSocketReadyRead();
    void flushOutBuffer();
    void onSocketDisconnectedFromHost();

private:
    // False when the connection was ended.
    bool cutFrames();
    qint32 maxFramePayloadSize() const;
    void processFrame(const QByteArray &payload);
    qint64 socketPendingBytes() const;
    // Sends a queue of at most maxSocketPendingBytes with the TLS connection directly when the
    // socket holds nothing queued; what the system does not take waits in the TLS write buffer.
    // False when the socket is to write the queue itself.
    bool sendPastTheSocket();
    void scheduleFlushRetry();
    void abortConnection();
    template <typename Slot> void singleShot(qint64 millis, Slot slot);

    static std::atomic<qint64> s_pingTimeoutMillis;

    const quint64 m_serial;
    // The thread's deliveries that know this worker; they forget it when it goes.
    SocketWorkerDeliveries *m_deliveries = nullptr;
    QTcpSocket *m_socket;
    QSslSocket *m_sslSocket;
    // Freed after the socket, which may still write when it goes.
    TlsConnectionHandle m_tls;
    // The source of what this connection's input makes the server log.
    const QString m_peerAddressText;
    bool m_isArgsCompressionEnabled = false;
    bool m_isBoundToUserSession = false;
    bool m_isFlushRetryPending = false;
    bool m_isDisconnectionReported = false;
    QByteArray m_inBuffer;
    QByteArray m_outBuffer;
    GreenTimer *m_pingTimer = nullptr;
};

} // namespace tcp_connection_impl
