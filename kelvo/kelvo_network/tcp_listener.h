#pragma once

#include "util/host_port.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>

#include <functional>
#include <memory>

class QSslSocket;
class QTcpSocket;

namespace kelvo_network_impl {
class ServerTlsContextShare;
}

// Listens from construction until destruction and hands every accepted connection to
// its owner through newConnection(QTcpSocket *): a QSslSocket whose server handshake has
// started when a certificate was given, a plain QTcpSocket otherwise. When listening
// fails the constructor logs it and returns; the owner checks isListening(). Its TLS sockets
// share one TLS context: a client that reconnects with a session ticket resumes its session.
class TcpListener : public QTcpServer
{
    Q_OBJECT

public:
    TcpListener(const HostPort &hostPort, const QSslCertificate &certificate,
                const QSslKey &privateKey, QObject *parent = nullptr);
    ~TcpListener() override;

    // Deferred, the TLS socket comes set up but not started: the owner calls
    // startServerEncryption() on the thread the socket is to live on. That call builds the
    // connection's TLS context, a good part of a handshake's work, so that a busy listener's
    // thread is spared it.
    void setServerEncryptionDeferred(bool isDeferred);

    // Deferred, a TLS listener makes no socket either: it hands each accepted descriptor over
    // through newSocketDescriptor, and the owner makes the socket with tlsSocketMaker() on the
    // thread the socket is to live on, sparing this thread that work too. The socket comes as
    // with the encryption deferred. A listener without certificate hands over its plain sockets.
    void setSocketCreationDeferred(bool isDeferred);

    // Makes the TLS socket of a descriptor that the listener handed over, on the calling thread;
    // on any thread, also once the listener is gone. Null, logged, when the socket cannot take
    // the descriptor.
    using TlsSocketMaker = std::function<QSslSocket *(qintptr socketDescriptor)>;
    TlsSocketMaker tlsSocketMaker() const;

signals:
    // The socket has no parent; the receiver takes ownership.
    void newConnection(QTcpSocket *socket);
    // The receiver takes the descriptor over.
    void newSocketDescriptor(qintptr socketDescriptor);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    const QSslCertificate m_certificate;
    const QSslKey m_privateKey;
    QSslConfiguration m_sslConfiguration;
    const std::shared_ptr<kelvo_network_impl::ServerTlsContextShare> m_tlsContextShare;
    bool m_isServerEncryptionDeferred = false;
    bool m_isSocketCreationDeferred = false;
};
