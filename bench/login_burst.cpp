#include "login_burst.h"

#include "bench_accounts.h"
#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "native_frames.h"
#include "process_figures.h"
#include "values/data_frame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace client_server_protocol;

namespace bench_support {

// The connections of one client thread: the users whose index modulo the thread count is the
// group's, with at most LoginBurst::inFlightPerThread at a time.
class LoginClientGroup : public QObject
{
public:
    LoginClientGroup(int groupIndex, quint16 port, int userCount, LoginBurst::Counters *counters,
                     std::vector<std::shared_ptr<SSL_SESSION>> *tickets)
        : m_groupIndex(groupIndex)
        , m_port(port)
        , m_userCount(userCount)
        , m_counters(counters)
        , m_tickets(tickets)
        , m_context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free)
    {
        // The server's certificate is its own, made for the run: not verified.
        SSL_CTX_set_verify(m_context.get(), SSL_VERIFY_NONE, nullptr);
    }

    void start(LoginBurst::Mode mode, LoginBurst::TlsSession tlsSession)
    {
        m_mode = mode;
        m_tlsSession = tlsSession;
        m_nextUserIndex = m_groupIndex;
        for (int i = 0; i < LoginBurst::inFlightPerThread; ++i)
            startNext();
    }

    void onClientFinished(bool isSuccess)
    {
        (isSuccess ? m_counters->done : m_counters->failed).fetch_add(1);
        startNext();
    }

    LoginBurst::Counters *counters() const { return m_counters; }
    std::shared_ptr<SSL_SESSION> *ticket(int userIndex) { return &(*m_tickets)[size_t(userIndex)]; }
    SSL_CTX *context() const { return m_context.get(); }

private:
    void startNext();

    int m_groupIndex;
    quint16 m_port;
    int m_userCount;
    LoginBurst::Counters *m_counters;
    std::vector<std::shared_ptr<SSL_SESSION>> *m_tickets;
    // One context for the thread's connections, as a client program keeps one.
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX *)> m_context;
    LoginBurst::Mode m_mode = LoginBurst::Mode::BareTls;
    LoginBurst::TlsSession m_tlsSession = LoginBurst::TlsSession::New;
    int m_nextUserIndex = 0;
};

namespace {

// One connection; lives on its group's thread and deletes itself once done. It speaks TLS
// through OpenSSL directly, on a non-blocking socket, so that the clients' own work stays small
// beside the server's.
class LoginClient : public QObject
{
public:
    LoginClient(quint16 port, LoginBurst::Mode mode, LoginBurst::TlsSession tlsSession,
                int userIndex, LoginClientGroup *group)
        : QObject(group)
        , m_group(group)
        , m_mode(mode)
        , m_tlsSession(tlsSession)
        , m_userIndex(userIndex)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_fd < 0) {
            fail("socket");
            return;
        }
        const int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 &&
            errno != EINPROGRESS) {
            fail("connect");
            return;
        }
        m_ssl = SSL_new(group->context());
        SSL_set_fd(m_ssl, m_fd);
        SSL_set_connect_state(m_ssl);
        if (tlsSession == LoginBurst::TlsSession::ResumingKeptTicket && *group->ticket(userIndex))
            SSL_set_session(m_ssl, group->ticket(userIndex)->get());
        m_readNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        m_writeNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
        connect(m_readNotifier, &QSocketNotifier::activated, this, &LoginClient::step);
        connect(m_writeNotifier, &QSocketNotifier::activated, this, &LoginClient::step);
    }

    ~LoginClient() override { closeConnection(); }

private:
    // Cut off, as a client that has what it came for does; the session stays resumable, which
    // it would not after a connection freed without a shutdown.
    void closeConnection()
    {
        if (m_ssl != nullptr) {
            SSL_set_quiet_shutdown(m_ssl, 1);
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
        m_ssl = nullptr;
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    // Runs whatever the socket allows now: the handshake, the pending output, the input.
    void step()
    {
        if (m_isFinished)
            return;
        if (!m_isEncrypted) {
            const int result = SSL_do_handshake(m_ssl);
            if (result != 1) {
                waitFor(SSL_get_error(m_ssl, result), "TLS handshake");
                return;
            }
            m_isEncrypted = true;
            if (m_tlsSession == LoginBurst::TlsSession::ResumingKeptTicket &&
                SSL_session_reused(m_ssl) == 1)
                m_group->counters()->resumed.fetch_add(1);
            if (m_mode == LoginBurst::Mode::BareTls) {
                finish(true);
                return;
            }
            m_outBuffer = handshakeFrame();
        }
        if (!m_outBuffer.isEmpty()) {
            const int result = SSL_write(m_ssl, m_outBuffer.constData(), int(m_outBuffer.size()));
            if (result <= 0) {
                waitFor(SSL_get_error(m_ssl, result), "TLS write");
                return;
            }
            m_outBuffer.remove(0, result);
        }
        char bytes[16384];
        for (;;) {
            const int result = SSL_read(m_ssl, bytes, int(sizeof(bytes)));
            if (result <= 0) {
                waitFor(SSL_get_error(m_ssl, result), "TLS read");
                return;
            }
            m_inBuffer.append(bytes, result);
            if (!takeFrames())
                return;
        }
    }

    // Watches the socket for what OpenSSL needs next; anything else ends the connection.
    void waitFor(int sslError, const char *what)
    {
        const bool wantsWrite = sslError == SSL_ERROR_WANT_WRITE || !m_outBuffer.isEmpty();
        if (sslError != SSL_ERROR_WANT_READ && sslError != SSL_ERROR_WANT_WRITE) {
            fail(what);
            return;
        }
        m_readNotifier->setEnabled(true);
        m_writeNotifier->setEnabled(wantsWrite);
    }

    // False once the connection is done.
    bool takeFrames()
    {
        for (;;) {
            const DataFrame frame = DataFrame::readFrom(&m_inBuffer, 0x800000);
            if (frame.isNull())
                return true;
            const QByteArray &payload = frame.payload();
            // The handshake answer, with its list of every type, comes compressed.
            const qint16 type = payloadType(payload);
            if (type == NetworkMessageType::HandshakeResponse) {
                m_outBuffer += frameOf(LoginRequest(2, benchUserName(m_userIndex), benchPassword(),
                                                    ClientType::LinuxDesktop, QString(), false));
                step();
                return !m_isFinished;
            }
            if (type == NetworkMessageType::LoginResponse) {
                const auto message = NetworkMessage::createFromByteArray(payload);
                const auto *response = dynamic_cast<const LoginResponse *>(message.get());
                const bool isSuccess =
                    response != nullptr && response->status() == LoginResponseStatus::Success;
                if (!isSuccess)
                    std::fprintf(stderr, "login of %s refused\n",
                                 qPrintable(benchUserName(m_userIndex)));
                finish(isSuccess);
                return false;
            }
        }
    }

    void fail(const char *what)
    {
        if (!m_isFinished)
            std::fprintf(stderr, "client %s failed: %s\n", what, std::strerror(errno));
        finish(false);
    }

    void finish(bool isSuccess)
    {
        if (m_isFinished)
            return;
        m_isFinished = true;
        if (m_tlsSession == LoginBurst::TlsSession::NewKeepingTicket && m_ssl != nullptr) {
            SSL_SESSION *session = SSL_get1_session(m_ssl);
            if (session != nullptr && SSL_SESSION_is_resumable(session) != 1) {
                SSL_SESSION_free(session);
                session = nullptr;
            }
            *m_group->ticket(m_userIndex) =
                session != nullptr ? std::shared_ptr<SSL_SESSION>(session, SSL_SESSION_free)
                                   : std::shared_ptr<SSL_SESSION>();
        }
        if (m_readNotifier != nullptr)
            m_readNotifier->setEnabled(false);
        if (m_writeNotifier != nullptr)
            m_writeNotifier->setEnabled(false);
        closeConnection();
        m_group->onClientFinished(isSuccess);
        deleteLater();
    }

    LoginClientGroup *m_group;
    LoginBurst::Mode m_mode;
    LoginBurst::TlsSession m_tlsSession;
    int m_userIndex;
    int m_fd = -1;
    SSL *m_ssl = nullptr;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_inBuffer;
    QByteArray m_outBuffer;
    bool m_isEncrypted = false;
    bool m_isFinished = false;
};

} // namespace

void LoginClientGroup::startNext()
{
    if (m_nextUserIndex >= m_userCount)
        return;
    new LoginClient(m_port, m_mode, m_tlsSession, m_nextUserIndex, this);
    m_nextUserIndex += LoginBurst::clientThreadCount;
}

LoginBurst::LoginBurst(quint16 port, int userCount, qint64 serverProcessId)
    : m_userCount(userCount)
    , m_serverProcessId(serverProcessId)
    , m_tickets(size_t(userCount))
{
    for (int i = 0; i < clientThreadCount; ++i) {
        m_threads.push_back(std::make_unique<QThread>());
        auto *group = new LoginClientGroup(i, port, userCount, &m_counters, &m_tickets);
        group->moveToThread(m_threads.back().get());
        QObject::connect(m_threads.back().get(), &QThread::finished, group, &QObject::deleteLater);
        m_threads.back()->start();
        m_groups.push_back(group);
    }
}

LoginBurst::~LoginBurst()
{
    for (auto &thread : m_threads) {
        thread->quit();
        thread->wait();
    }
}

LoginBurst::Outcome LoginBurst::run(Mode mode, TlsSession tlsSession)
{
    m_counters.done.store(0);
    m_counters.failed.store(0);
    m_counters.resumed.store(0);
    const qint64 clientProcessId = QCoreApplication::applicationPid();
    const double clientCpuBefore = cpuMillis(clientProcessId);
    const double serverCpuBefore = m_serverProcessId != 0 ? cpuMillis(m_serverProcessId) : -1;
    const double serverMainCpuBefore =
        m_serverProcessId != 0 ? cpuMillis(m_serverProcessId, m_serverProcessId) : -1;
    QElapsedTimer elapsed;
    elapsed.start();
    for (LoginClientGroup *group : m_groups)
        QMetaObject::invokeMethod(group,
                                  [group, mode, tlsSession] { group->start(mode, tlsSession); });
    QDeadlineTimer deadline(timeoutMillis);
    while (m_counters.done.load() + m_counters.failed.load() < m_userCount) {
        if (deadline.hasExpired())
            return Outcome();
        QThread::usleep(100);
    }
    Outcome outcome;
    if (m_counters.failed.load() == 0)
        outcome.seconds = elapsed.nsecsElapsed() / 1e9;
    outcome.resumedCount = m_counters.resumed.load();
    const auto millisEach = [this](double before, double after) {
        return before >= 0 && after >= 0 ? (after - before) / m_userCount : -1;
    };
    outcome.clientCpuMillisEach = millisEach(clientCpuBefore, cpuMillis(clientProcessId));
    if (m_serverProcessId != 0) {
        outcome.serverCpuMillisEach = millisEach(serverCpuBefore, cpuMillis(m_serverProcessId));
        outcome.serverMainThreadCpuMillisEach =
            millisEach(serverMainCpuBefore, cpuMillis(m_serverProcessId, m_serverProcessId));
    }
    return outcome;
}

int LoginBurst::keptTicketCount() const
{
    int count = 0;
    for (const std::shared_ptr<SSL_SESSION> &ticket : m_tickets)
        count += ticket ? 1 : 0;
    return count;
}

} // namespace bench_support
