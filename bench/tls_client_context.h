#pragma once

#include <QObject>

#include <openssl/ssl.h>

#include <memory>
#include <vector>

class QSocketNotifier;

namespace bench_support {

class RawTlsConnection;

// What one client thread keeps for its connections (RawTlsConnection): one TLS context, as a
// client program keeps one, which leaves the server's certificate unverified (it is the
// server's own, made for the run); and one epoll set of their sockets, watched by a notifier of
// the thread, so that a wake-up costs what is ready, not what is open.
class TlsClientContext : public QObject
{
public:
    explicit TlsClientContext(QObject *parent = nullptr);
    ~TlsClientContext() override;
    TlsClientContext(const TlsClientContext &) = delete;
    TlsClientContext &operator=(const TlsClientContext &) = delete;

    SSL_CTX *sslContext() const { return m_sslContext.get(); }

private:
    friend class RawTlsConnection;

    // The socket is watched for input from the start, for room to write while asked.
    bool watch(int fd, RawTlsConnection *connection);
    void watchForWrite(int fd, RawTlsConnection *connection, bool isWatched);
    void unwatch(int fd, RawTlsConnection *connection);
    void runReady();

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX *)> m_sslContext;
    int m_epollFd = -1;
    QSocketNotifier *m_notifier = nullptr;
    // Those unwatched while runReady() works through what was ready: passed over.
    std::vector<RawTlsConnection *> m_unwatchedMeanwhile;
    bool m_isRunningReady = false;
};

} // namespace bench_support
