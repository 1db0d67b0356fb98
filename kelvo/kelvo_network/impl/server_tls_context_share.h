#pragma once

#include <QMutex>

#include <memory>

class QSslContext;
class QSslSocket;

namespace kelvo_network_impl {

// The TLS context that the server sockets of one listener share: the first socket whose
// handshake completes lends its context to every later socket, which then builds none of its
// own, and a client that offers a session ticket from an earlier connection resumes its session
// without a new signature. Sockets on any thread.
class ServerTlsContextShare
{
public:
    ServerTlsContextShare();
    ~ServerTlsContextShare();
    ServerTlsContextShare(const ServerTlsContextShare &) = delete;
    ServerTlsContextShare &operator=(const ServerTlsContextShare &) = delete;

    // Before the socket's server handshake starts, on the socket's thread. The socket's
    // configuration must be the one every socket of the share has, with session sharing off:
    // the framework would otherwise keep each socket's session in the context, from several
    // threads at once.
    static void lendTo(const std::shared_ptr<ServerTlsContextShare> &share, QSslSocket *socket);

private:
    void keepFrom(QSslSocket *socket);

    QMutex m_mutex;
    std::shared_ptr<QSslContext> m_context;
};

} // namespace kelvo_network_impl
