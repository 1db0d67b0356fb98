#include "tcp_listener.h"

#include "impl/server_tls_context_share.h"
#include "logging/log_level_gate.h"
#include "ssl_certificate_util.h"
#include "ssl_socket_logger.h"
#include "tls_connection_handle.h"

#include <QDebug>
#include <QFile>
#include <QSslSocket>

#include <sys/socket.h>

namespace {

// An IP address literal, also in brackets as in "[::1]"; host names are not resolved.
QHostAddress listenAddress(const QString &host)
{
    if (host.size() > 2 && host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        return QHostAddress(host.mid(1, host.size() - 2));
    return QHostAddress(host);
}

// The longest queue of connections waiting to be accepted that the system allows.
int systemMaxListenBacklog()
{
    QFile file(QStringLiteral("/proc/sys/net/core/somaxconn"));
    bool isNumber = false;
    const int value =
        file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt(&isNumber) : 0;
    return isNumber && value > 0 ? value : SOMAXCONN;
}

// Gives the accepted descriptor to the socket; on failure logs it and lets the socket go.
bool takeDescriptor(QTcpSocket *socket, qintptr socketDescriptor)
{
    if (socket->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState,
                                    QIODevice::ReadWrite))
        return true;
    qCritical() << "Cannot set socket descriptor: " << socketDescriptor << ".";
    socket->deleteLater();
    return false;
}

// The TLS server socket of an accepted descriptor, its handshake not started; null on failure.
QSslSocket *makeTlsSocket(qintptr socketDescriptor, const QSslConfiguration &configuration,
                          const std::shared_ptr<kelvo_network_impl::ServerTlsContextShare> &share)
{
    auto *socket = new QSslSocket;
    new SslSocketLogger(socket);
    if (!takeDescriptor(socket, socketDescriptor))
        return nullptr;
    socket->setSslConfiguration(configuration);
    kelvo_network_impl::ServerTlsContextShare::lendTo(share, socket);
    return socket;
}

} // namespace

TcpListener::TcpListener(const HostPort &hostPort, const QSslCertificate &certificate,
                         const QSslKey &privateKey, QObject *parent)
    : QTcpServer(parent)
    , m_certificate(certificate)
    , m_privateKey(privateKey)
    , m_sslConfiguration(QSslConfiguration::defaultConfiguration())
    , m_tlsContextShare(std::make_shared<kelvo_network_impl::ServerTlsContextShare>())
{
    m_sslConfiguration.setLocalCertificate(m_certificate);
    shareRsaKeyAcrossTlsContexts(m_privateKey);
    m_sslConfiguration.setPrivateKey(m_privateKey);
    // Clients show no certificates, so the server needs no authorities; building each
    // connection's TLS context from the whole default list would take most of its time.
    m_sslConfiguration.setCaCertificates({});
    // Nor does it ask for one: OpenSSL resumes no session of a server that asks, without a
    // session id context, which the framework does not set.
    m_sslConfiguration.setPeerVerifyMode(QSslSocket::VerifyNone);
    // The sockets share their context: it must not keep each one's session (a client's cache).
    m_sslConfiguration.setSslOption(QSsl::SslOptionDisableSessionSharing, true);
    KELVO_DEBUG().noquote() << "Starting listening on " + hostPort.toHostPortString() + "...";
    const QHostAddress address = listenAddress(hostPort.host());
    setListenBacklogSize(systemMaxListenBacklog());
    // A null address would make the server listen on every interface.
    const bool listening = !address.isNull() && listen(address, hostPort.port());
    if (!listening) {
        const QString error =
            address.isNull() ? QStringLiteral("The host is not an IP address.") : errorString();
        qCritical().noquote() << "Cannot listen on " + hostPort.toHostPortString() +
                                     ". Error from QTcpServer: " + error;
        return;
    }
    KELVO_DEBUG().noquote()
        << "Successfully bound to " +
               HostPort(serverAddress().toString(), serverPort()).toHostPortString() +
               ". Waiting for incoming connections.";
}

TcpListener::~TcpListener() = default;

void TcpListener::setServerEncryptionDeferred(bool isDeferred)
{
    m_isServerEncryptionDeferred = isDeferred;
}

void TcpListener::setSocketCreationDeferred(bool isDeferred)
{
    m_isSocketCreationDeferred = isDeferred;
}

TcpListener::TlsSocketMaker TcpListener::tlsSocketMaker() const
{
    return
        [configuration = m_sslConfiguration, share = m_tlsContextShare](qintptr socketDescriptor) {
            return makeTlsSocket(socketDescriptor, configuration, share);
        };
}

void TcpListener::incomingConnection(qintptr socketDescriptor)
{
    if (m_certificate.isNull()) {
        auto *socket = new QTcpSocket;
        if (takeDescriptor(socket, socketDescriptor))
            emit newConnection(socket);
        return;
    }
    if (m_isSocketCreationDeferred) {
        emit newSocketDescriptor(socketDescriptor);
        return;
    }
    QSslSocket *socket = makeTlsSocket(socketDescriptor, m_sslConfiguration, m_tlsContextShare);
    if (socket == nullptr)
        return;
    if (!m_isServerEncryptionDeferred)
        TlsConnectionHandle::startServerEncryption(socket);
    emit newConnection(socket);
}
