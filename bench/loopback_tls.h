#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <QSslSocket>

// The TLS set-up of the benchmarks' clients of a server on this host.
namespace bench_support {

// The socket's configuration without verification of the server's self-signed certificate.
inline QSslConfiguration unverifiedConfiguration(const QSslSocket &socket)
{
    QSslConfiguration configuration = socket.sslConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

// Leaves the server's certificate unverified; once encrypted, the socket sends small frames at
// once and onEncrypted runs in context.
template <typename OnEncrypted>
void setUpUnverifiedTls(QSslSocket *socket, QObject *context, OnEncrypted onEncrypted)
{
    socket->setSslConfiguration(unverifiedConfiguration(*socket));
    QObject::connect(socket, &QSslSocket::encrypted, context, [socket, onEncrypted] {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        onEncrypted();
    });
}

} // namespace bench_support
