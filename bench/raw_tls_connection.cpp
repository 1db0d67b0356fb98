#include "raw_tls_connection.h"

#include "values/data_frame.h"

#include "tls_client_context.h"

#include <openssl/err.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace bench_support {

namespace {

// Larger than any frame the server sends the benchmarks' clients.
constexpr qint32 kMaxPayloadSize = 0x800000;

} // namespace

RawTlsConnection::RawTlsConnection(quint16 port, TlsClientContext *context, SSL_SESSION *session,
                                   QObject *parent)
    : QObject(parent)
    , m_context(context)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int one = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_fd < 0 || ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one)) != 0 ||
        (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 &&
         errno != EINPROGRESS) ||
        !context->watch(m_fd, this)) {
        const int error = errno;
        // The hooks are not there before the constructor returns.
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                errno = error;
                fail(SSL_ERROR_SYSCALL, "connect");
            },
            Qt::QueuedConnection);
        return;
    }
    m_ssl = SSL_new(context->sslContext());
    SSL_set_fd(m_ssl, m_fd);
    SSL_set_connect_state(m_ssl);
    if (session != nullptr)
        SSL_set_session(m_ssl, session);
}

RawTlsConnection::~RawTlsConnection()
{
    close();
}

void RawTlsConnection::send(const QByteArray &bytes)
{
    if (isClosed())
        return;
    m_outBuffer.append(bytes);
    if (m_isEncrypted && !writePending() && !isClosed() && !m_isWatchedForWrite) {
        m_isWatchedForWrite = true;
        m_context->watchForWrite(m_fd, this, true);
    }
}

void RawTlsConnection::close()
{
    if (m_ssl != nullptr) {
        if (m_context)
            m_context->unwatch(m_fd, this);
        // A shutdown during the handshake leaves an error on the thread's queue, which the
        // thread's next connection would take for its own.
        if (SSL_is_init_finished(m_ssl) == 1) {
            SSL_set_quiet_shutdown(m_ssl, 1);
            SSL_shutdown(m_ssl);
        }
        SSL_free(m_ssl);
    }
    m_ssl = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void RawTlsConnection::step()
{
    if (isClosed())
        return;
    if (!m_isEncrypted) {
        const int result = SSL_do_handshake(m_ssl);
        if (result != 1) {
            waitFor(SSL_get_error(m_ssl, result), "TLS handshake");
            return;
        }
        m_isEncrypted = true;
        onEncrypted();
        if (isClosed())
            return;
    }
    writePending();
    char bytes[16384];
    // One read of the socket at a time: the notifier comes back while it holds more.
    bool isFirstRead = true;
    while (!isClosed() && (isFirstRead || SSL_has_pending(m_ssl) == 1)) {
        isFirstRead = false;
        const int result = SSL_read(m_ssl, bytes, int(sizeof(bytes)));
        if (result <= 0) {
            waitFor(SSL_get_error(m_ssl, result), "TLS read");
            return;
        }
        m_inBuffer.append(bytes, result);
        for (;;) {
            const qsizetype sizeBefore = m_inBuffer.size();
            const DataFrame frame = DataFrame::readFrom(&m_inBuffer, kMaxPayloadSize);
            if (!frame.isNull())
                onPayload(frame.payload());
            else if (m_inBuffer.size() == sizeBefore)
                break;
            if (isClosed())
                return;
        }
    }
    if (!isClosed())
        waitFor(SSL_ERROR_WANT_READ, "TLS read");
}

bool RawTlsConnection::writePending()
{
    while (!m_outBuffer.isEmpty()) {
        const int result = SSL_write(m_ssl, m_outBuffer.constData(), int(m_outBuffer.size()));
        if (result <= 0) {
            const int error = SSL_get_error(m_ssl, result);
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
                fail(error, "TLS write");
            return false;
        }
        m_outBuffer.remove(0, result);
    }
    return true;
}

void RawTlsConnection::waitFor(int sslError, const char *what)
{
    if (sslError != SSL_ERROR_WANT_READ && sslError != SSL_ERROR_WANT_WRITE) {
        fail(sslError, what);
        return;
    }
    const bool isWriteWanted = sslError == SSL_ERROR_WANT_WRITE || !m_outBuffer.isEmpty();
    if (isWriteWanted != m_isWatchedForWrite) {
        m_isWatchedForWrite = isWriteWanted;
        m_context->watchForWrite(m_fd, this, isWriteWanted);
    }
}

void RawTlsConnection::fail(int sslError, const char *what)
{
    std::string text = what;
    text += ": ";
    if (sslError == SSL_ERROR_SSL) {
        char reason[256];
        ERR_error_string_n(ERR_get_error(), reason, sizeof(reason));
        text += reason;
    } else if (sslError == SSL_ERROR_ZERO_RETURN || errno == 0) {
        text += "closed by the server";
    } else {
        text += std::strerror(errno);
    }
    ERR_clear_error();
    close();
    onFailed(text.c_str());
}

} // namespace bench_support
