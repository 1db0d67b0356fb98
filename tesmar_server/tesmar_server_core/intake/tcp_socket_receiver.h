#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class GreenTimer;
class QTcpSocket;
class ServerContext;

// Waits for the first bytes of an accepted, encrypted socket and sends it, without consuming
// them, to the web side when they begin with an HTTP method word and to the native connection
// pool otherwise. Deletes itself once it has decided or given up; giving up closes the socket.
class TcpSocketReceiver : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 defaultGiveUpMillis = 10000;
    static constexpr qint64 recheckMillis = 1000;
    static constexpr qint64 peekSize = 8;

    // Hands a socket to the web side, which takes it over.
    using HttpSocketConsumer = std::function<void(QTcpSocket *)>;

    // A child of the server, the parent, so that a socket still waiting goes with it.
    TcpSocketReceiver(QTcpSocket *socket, ServerContext *server, HttpSocketConsumer onHttpSocket,
                      QObject *parent);
    ~TcpSocketReceiver() override;

    void classify();

    // The give-up time of receivers made from now on (tests shorten it).
    static void setGiveUpMillis(qint64 millis);

private:
    QTcpSocket *m_socket;
    ServerContext *m_server;
    HttpSocketConsumer m_onHttpSocket;
    GreenTimer *m_giveUpTimer;
    GreenTimer *m_recheckTimer;

    static std::atomic<qint64> s_giveUpMillis;
};
