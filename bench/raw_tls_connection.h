#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <openssl/ssl.h>

namespace bench_support {

class TlsClientContext;

// A client connection to a server on this host, through OpenSSL directly on a non-blocking
// socket watched by the context of its thread, so that the clients' own work stays small beside
// the server's. What it is given to send is written at once where the socket takes it; each
// frame it receives goes to onPayload. Its hooks run on the context's thread.
class RawTlsConnection : public QObject
{
public:
    // session, when not null, is offered for resumption.
    RawTlsConnection(quint16 port, TlsClientContext *context, SSL_SESSION *session,
                     QObject *parent);
    ~RawTlsConnection() override;
    RawTlsConnection(const RawTlsConnection &) = delete;
    RawTlsConnection &operator=(const RawTlsConnection &) = delete;

protected:
    // Before the TLS handshake ends, the bytes wait for it.
    void send(const QByteArray &bytes);
    // Cuts the connection off, as a client that has what it came for does: its TLS session stays
    // resumable, which it would not after a connection freed without a shutdown. No hook runs
    // after it.
    void close();
    bool isClosed() const { return m_ssl == nullptr; }
    // Null once closed.
    SSL *ssl() const { return m_ssl; }

    virtual void onEncrypted() = 0;
    virtual void onPayload(const QByteArray &payload) = 0;
    // After the connection has been closed.
    virtual void onFailed(const char *what) = 0;

private:
    friend class TlsClientContext;

    // Runs whatever the socket allows now: the handshake, the pending output, the input.
    void step();
    // False when the socket takes no more now, or the connection failed.
    bool writePending();
    // Watches the socket for what OpenSSL needs next; anything else fails the connection.
    void waitFor(int sslError, const char *what);
    void fail(int sslError, const char *what);

    // A thread's connections may outlive its context when the thread ends.
    QPointer<TlsClientContext> m_context;
    int m_fd = -1;
    SSL *m_ssl = nullptr;
    bool m_isWatchedForWrite = true;
    QByteArray m_inBuffer;
    QByteArray m_outBuffer;
    bool m_isEncrypted = false;
};

} // namespace bench_support
