// The server side of bench_transport: a TLS listener on a free loopback port whose sockets go,
// once their handshake has run on the socket worker threads as in the server (or, with
// --tls-on-main-thread, on the main thread), to a connection pool. It answers handshakes and pings
// and, for every ServerHealthRequest, broadcasts one event with a 200-byte payload to every
// connection. It prints its port on the first line of its output.

#include "ca_certificate_loader.h"
#include "intake/tls_handshake_relay.h"
#include "messages/connection/handshake_request.h"
#include "messages/connection/handshake_response.h"
#include "messages/connection/ping_request.h"
#include "messages/connection/ping_response.h"
#include "messages/connection/server_error_event.h"
#include "open_file_limit.h"
#include "ssl_certificate_util.h"
#include "tcp_connection.h"
#include "tcp_connection_list.h"
#include "tcp_connection_pool.h"
#include "tcp_listener.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSslSocket>
#include <QTcpSocket>

#include <cstdio>

using namespace client_server_protocol;

namespace {

// A string element of 193 characters: 2 type bytes, 1 tag, 4 length bytes and the text.
constexpr int kBroadcastTextSize = 193;

} // namespace

int main(int argc, char **argv)
{
    bench_support::raiseOpenFileLimit();
    QCoreApplication application(argc, argv);
    qSetMessagePattern(QString());
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    // As in the server program, whose outgoing connections trust these.
    CaCertificateLoader::loadExtraCaCertificates();
    const SslCertificate identity = createSelfSignedSslCertificate();
    if (identity.isNull())
        return 1;
    TcpListener listener(HostPort(QStringLiteral("127.0.0.1"), 0), identity.certificate(),
                         identity.privateKey());
    if (!listener.isListening())
        return 1;
    TcpConnectionPool pool;
    TcpConnectionList connections;
    const ServerErrorEvent broadcast(QString(kBroadcastTextSize, QLatin1Char('b')));

    TlsHandshakeRelay relay;
    const bool isTlsOnMainThread = application.arguments().contains("--tls-on-main-thread");
    listener.setServerEncryptionDeferred(!isTlsOnMainThread);
    QObject::connect(&listener, &TcpListener::newConnection, &pool, [&](QTcpSocket *socket) {
        if (!isTlsOnMainThread) {
            relay.relay(socket);
            return;
        }
        // As the intake would keep it: on the main thread until it is encrypted.
        QObject::connect(static_cast<QSslSocket *>(socket), &QSslSocket::encrypted, &pool,
                         [&pool, socket] {
                             socket->disconnect(&pool);
                             QMetaObject::invokeMethod(
                                 &pool, [&pool, socket] { pool.createConnection(socket); },
                                 Qt::QueuedConnection);
                         });
    });
    QObject::connect(&relay, &TlsHandshakeRelay::socketEncrypted, &pool,
                     [&](QTcpSocket *socket) { pool.createConnection(socket); });
    QObject::connect(&pool, &TcpConnectionPool::connectionCreated, &pool,
                     [&](TcpConnection *connection) { connections.append(connection); });
    QObject::connect(&pool, &TcpConnectionPool::connectionIsAboutToBeDestroyed, &pool,
                     [&](TcpConnection *connection) { connections.removeAll(connection); });
    QObject::connect(&pool, &TcpConnectionPool::networkMessage, &pool,
                     [&](const NetworkMessage &message, TcpConnection *connection) {
                         switch (message.type().value()) {
                         case NetworkMessageType::HandshakeRequest: {
                             const auto &request = static_cast<const HandshakeRequest &>(message);
                             connection->setClientProtocolVersion(request.clientProtocolVersion());
                             connection->sendToClient(
                                 HandshakeResponse(request.requestId(), ResponseError(), 21, 21,
                                                   HostPort(), QByteArray("bench"), {}));
                             break;
                         }
                         case NetworkMessageType::PingRequest: {
                             const auto &request = static_cast<const PingRequest &>(message);
                             connection->sendToClient(PingResponse(
                                 request.requestId(), request.clientTimestampUtcInMillis(),
                                 QDateTime::currentMSecsSinceEpoch()));
                             break;
                         }
                         case NetworkMessageType::ServerHealthRequest:
                             connections.sendToClients(broadcast);
                             break;
                         default:
                             break;
                         }
                     });

    std::printf("%d\n", int(listener.serverPort()));
    std::fflush(stdout);
    return application.exec();
}
