#pragma once

#include <QtGlobal>

class QSslSocket;
struct ssl_st;

// The TLS library's connection object under a server socket, for what the framework gives no
// access to: the two memory buffers that carry the connection's encrypted bytes keep the size
// of the largest flight they have carried (the server's handshake, a few kB) for as long as the
// connection lasts. The handle holds a reference, so the object outlives a socket that frees it
// early; it is freed with the last of the two.
class TlsConnectionHandle
{
public:
    TlsConnectionHandle() = default;
    ~TlsConnectionHandle();
    TlsConnectionHandle(TlsConnectionHandle &&other) noexcept;
    TlsConnectionHandle &operator=(TlsConnectionHandle &&other) noexcept;
    TlsConnectionHandle(const TlsConnectionHandle &) = delete;
    TlsConnectionHandle &operator=(const TlsConnectionHandle &) = delete;

    // Starts the socket's server handshake, as QSslSocket::startServerEncryption, and notes the
    // connection object it creates for take(). On the socket's thread.
    static void startServerEncryption(QSslSocket *socket);
    // The connection object noted for the socket, or a null handle when there is none (another
    // TLS backend, or the socket has freed it). Once per socket, on its thread.
    static TlsConnectionHandle take(QSslSocket *socket);
    // How many connection objects are noted and not taken.
    static qsizetype notedCount();

    bool isNull() const { return m_ssl == nullptr; }

    // Frees the memory of each of the two buffers that is empty. What the connection reads and
    // writes stays the same. On the socket's thread, also from within its signals.
    void releaseEmptyBuffers() const;
    // The bytes the two buffers keep allocated, held or not.
    qsizetype bufferCapacity() const;

    // Encrypts the bytes into the write buffer and sends what it holds on the descriptor, as much
    // as the system takes at once; the rest stays in the buffer for the socket's next flush. For
    // a connected, encrypted socket that holds nothing unsent: it bypasses the socket's own
    // buffers. Returns how many of the bytes were encrypted, or -1 when none were and the
    // socket must write them itself. On the socket's thread.
    qint64 encryptAndSend(qintptr descriptor, const char *data, qint64 size) const;
    // Whether the write buffer holds encrypted bytes not yet handed to the socket.
    bool hasUnsentBytes() const;

private:
    explicit TlsConnectionHandle(ssl_st *ssl);

    ssl_st *m_ssl = nullptr;
};
