#pragma once

#include "util/host_port.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>

class QTcpSocket;

// Listens from construction until destruction and hands every accepted connection to
// its owner through newConnection(QTcpSocket *): a QSslSocket whose server handshake has
// started when a certificate was given, a plain QTcpSocket otherwise. When listening
// fails the constructor logs it and returns; the owner checks isListening().
class TcpListener : public QTcpServer
{
    Q_OBJECT

public:
    TcpListener(const HostPort &hostPort, const QSslCertificate &certificate,
                const QSslKey &privateKey, QObject *parent = nullptr);

    // Deferred, the TLS socket comes set up but not started: the owner calls
    // startServerEncryption() on the thread the socket is to live on. That call builds the
    // connection's TLS context, a good part of a handshake's work, so that a busy listener's
    // thread is spared it.
    void setServerEncryptionDeferred(bool isDeferred);

signals:
    // The socket has no parent; the receiver takes ownership.
    void newConnection(QTcpSocket *socket);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    const QSslCertificate m_certificate;
    const QSslKey m_privateKey;
    QSslConfiguration m_sslConfiguration;
    bool m_isServerEncryptionDeferred = false;
};
