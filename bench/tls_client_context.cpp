#include "tls_client_context.h"

#include "raw_tls_connection.h"

#include <QSocketNotifier>

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>

namespace bench_support {

namespace {

constexpr int kReadyAtATime = 64;

} // namespace

TlsClientContext::TlsClientContext(QObject *parent)
    : QObject(parent)
    , m_sslContext(SSL_CTX_new(TLS_client_method()), SSL_CTX_free)
    , m_epollFd(::epoll_create1(EPOLL_CLOEXEC))
{
    SSL_CTX_set_verify(m_sslContext.get(), SSL_VERIFY_NONE, nullptr);
    // The output buffer may grow between a write that the socket did not take and its retry.
    SSL_CTX_set_mode(m_sslContext.get(),
                     SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // A read takes what the socket holds, not a record's header and then its body.
    SSL_CTX_set_read_ahead(m_sslContext.get(), 1);
    if (m_epollFd >= 0) {
        m_notifier = new QSocketNotifier(m_epollFd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &TlsClientContext::runReady);
    }
}

TlsClientContext::~TlsClientContext()
{
    delete m_notifier;
    if (m_epollFd >= 0)
        ::close(m_epollFd);
}

bool TlsClientContext::watch(int fd, RawTlsConnection *connection)
{
    epoll_event event{};
    event.events = EPOLLIN | EPOLLOUT;
    event.data.ptr = connection;
    return m_epollFd >= 0 && ::epoll_ctl(m_epollFd, EPOLL_CTL_ADD, fd, &event) == 0;
}

void TlsClientContext::watchForWrite(int fd, RawTlsConnection *connection, bool isWatched)
{
    epoll_event event{};
    event.events = isWatched ? EPOLLIN | EPOLLOUT : EPOLLIN;
    event.data.ptr = connection;
    ::epoll_ctl(m_epollFd, EPOLL_CTL_MOD, fd, &event);
}

void TlsClientContext::unwatch(int fd, RawTlsConnection *connection)
{
    ::epoll_ctl(m_epollFd, EPOLL_CTL_DEL, fd, nullptr);
    if (m_isRunningReady)
        m_unwatchedMeanwhile.push_back(connection);
}

void TlsClientContext::runReady()
{
    epoll_event events[kReadyAtATime];
    const int count = ::epoll_wait(m_epollFd, events, kReadyAtATime, 0);
    m_isRunningReady = true;
    for (int i = 0; i < count; ++i) {
        auto *connection = static_cast<RawTlsConnection *>(events[i].data.ptr);
        if (std::find(m_unwatchedMeanwhile.begin(), m_unwatchedMeanwhile.end(), connection) ==
            m_unwatchedMeanwhile.end())
            connection->step();
    }
    m_isRunningReady = false;
    m_unwatchedMeanwhile.clear();
}

} // namespace bench_support
