#include "intake/tcp_socket_receiver.h"

#include "intake/pre_login_connection_limiter.h"
#include "server_context.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "timers/green_timer.h"
#include "tls_session_end.h"

#include <QTcpSocket>

#include <array>

namespace {

enum class FirstBytes { HttpMethod, HttpMethodPrefix, Other };

FirstBytes classifyFirstBytes(const QByteArray &bytes)
{
    static const std::array<QByteArray, 9> methods = {
        "GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH"};
    bool isPrefix = false;
    for (const QByteArray &method : methods) {
        if (bytes.startsWith(method))
            return FirstBytes::HttpMethod;
        isPrefix = isPrefix || method.startsWith(bytes);
    }
    return isPrefix ? FirstBytes::HttpMethodPrefix : FirstBytes::Other;
}

// Carries a classified socket to its consumer once the receiver and its connections to the
// socket are gone. A child of the server; a socket it still holds goes with it.
class TcpSocketGuider : public QObject
{
public:
    TcpSocketGuider(QTcpSocket *socket, bool isHttpSocket, ServerContext *server,
                    TcpSocketReceiver::HttpSocketConsumer onHttpSocket, QObject *parent)
        : QObject(parent)
        , m_socket(socket)
        , m_isHttpSocket(isHttpSocket)
        , m_server(server)
        , m_onHttpSocket(std::move(onHttpSocket))
    {
    }

    ~TcpSocketGuider() override { delete m_socket; }

    void deliver()
    {
        QTcpSocket *socket = std::exchange(m_socket, nullptr);
        if (m_isHttpSocket) {
            m_onHttpSocket(socket);
        } else {
            // The socket moves to a worker thread; its place among the connections that
            // have not logged in stays with the connection on this thread.
            PreLoginConnectionLimiter::moveTicket(socket, this);
            TcpConnection *connection = m_server->tcpConnectionPool()->createConnection(socket);
            PreLoginConnectionLimiter::moveTicket(this, connection);
        }
        deleteLater();
    }

private:
    QTcpSocket *m_socket;
    const bool m_isHttpSocket;
    ServerContext *m_server;
    TcpSocketReceiver::HttpSocketConsumer m_onHttpSocket;
};

} // namespace

std::atomic<qint64> TcpSocketReceiver::s_giveUpMillis{defaultGiveUpMillis};

TcpSocketReceiver::TcpSocketReceiver(QTcpSocket *socket, ServerContext *server,
                                     HttpSocketConsumer onHttpSocket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_server(server)
    , m_onHttpSocket(std::move(onHttpSocket))
    , m_giveUpTimer(new GreenTimer(this))
    , m_recheckTimer(new GreenTimer(this))
{
    connect(m_giveUpTimer, &GreenTimer::timeout, this, &QObject::deleteLater);
    m_giveUpTimer->setInterval(s_giveUpMillis.load());
    m_giveUpTimer->setSingleShot(true);
    m_giveUpTimer->start();

    connect(m_socket, &QIODevice::readyRead, this, &TcpSocketReceiver::classify);
    connect(m_socket, &QAbstractSocket::disconnected, this, &QObject::deleteLater);
    // A peer that ends its TLS session before its first bytes is let go at once.
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this] {
        if (m_socket != nullptr && isTlsSessionEndedByPeer(*m_socket))
            deleteLater();
    });

    connect(m_recheckTimer, &GreenTimer::timeout, this, &TcpSocketReceiver::classify);
    m_recheckTimer->setInterval(recheckMillis);
    m_recheckTimer->start();

    // The handshake ran on another thread: bytes that came with it raise no readyRead here,
    // and a peer that left or ended its TLS session meanwhile no disconnected or error.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_socket != nullptr && (m_socket->state() == QAbstractSocket::UnconnectedState ||
                                        isTlsSessionEndedByPeer(*m_socket)))
                deleteLater();
            else
                classify();
        },
        Qt::QueuedConnection);
}

TcpSocketReceiver::~TcpSocketReceiver()
{
    delete m_socket;
}

void TcpSocketReceiver::setGiveUpMillis(qint64 millis)
{
    s_giveUpMillis.store(millis);
}

void TcpSocketReceiver::classify()
{
    if (m_socket == nullptr)
        return;
    const QByteArray peeked = m_socket->peek(peekSize);
    if (peeked.isEmpty())
        return;
    const FirstBytes firstBytes = classifyFirstBytes(peeked);
    // A method word may still be arriving; the give-up time bounds the wait.
    if (firstBytes == FirstBytes::HttpMethodPrefix)
        return;
    auto *guider = new TcpSocketGuider(m_socket, firstBytes == FirstBytes::HttpMethod, m_server,
                                       m_onHttpSocket, parent());
    connect(this, &QObject::destroyed, guider, [guider] {
        QMetaObject::invokeMethod(guider, &TcpSocketGuider::deliver, Qt::QueuedConnection);
    });
    m_socket = nullptr;
    deleteLater();
}
