#include "ssl_socket_logger.h"

#include "logging/log_level_gate.h"

#include <QDebug>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>

SslSocketLogger::SslSocketLogger(QSslSocket *socket)
    : QObject(socket)
{
    connect(socket, &QSslSocket::encrypted, this, [] {});
    connect(socket, &QSslSocket::encryptedBytesWritten, this, [](qint64) {});
    connect(socket, &QSslSocket::modeChanged, this, [](QSslSocket::SslMode) {});
    connect(socket, &QSslSocket::peerVerifyError, this, &SslSocketLogger::onPeerVerifyError);
    connect(socket, &QSslSocket::preSharedKeyAuthenticationRequired, this,
            &SslSocketLogger::onPreSharedKeyAuthenticationRequired);
    connect(socket, &QSslSocket::sslErrors, this, &SslSocketLogger::onSslErrors);
}

void SslSocketLogger::onPeerVerifyError(const QSslError &error)
{
    KELVO_DEBUG() << error;
}

void SslSocketLogger::onPreSharedKeyAuthenticationRequired(QSslPreSharedKeyAuthenticator *)
{
    KELVO_DEBUG() << "SslSocketLogger::onPreSharedKeyAuthenticationRequired";
}

void SslSocketLogger::onSslErrors(const QList<QSslError> &errors)
{
    for (const QSslError &error : errors)
        KELVO_DEBUG() << error;
}
