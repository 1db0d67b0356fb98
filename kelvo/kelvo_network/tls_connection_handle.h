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

    // Encrypts the bytes into the write buffer and sends what it holds on the socket's
    // descriptor, as much as the system takes at once, past the socket's own buffers; the rest
    // stays in the write buffer for the socket's next flush. Only for the socket the handle was
    // taken from, connected and encrypted, when neither it nor the write buffer holds anything
    // unsent, so that the bytes keep their order. Returns how many of the bytes were encrypted,
    // or -1 when none were and the socket must write them itself; a null handle gives -1 without
    // looking at the socket. On the socket's thread.
    qint64 encryptAndSend(QSslSocket *socket, const char *data, qint64 size) const;
    // Whether the write buffer holds encrypted bytes not yet handed to the socket.
    bool hasUnsentBytes() const;

private:
    explicit TlsConnectionHandle(ssl_st *ssl);

    ssl_st *m_ssl = nullptr;
};
