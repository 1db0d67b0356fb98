#include "login_burst.h"

#include "bench_accounts.h"
#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "native_frames.h"
#include "process_figures.h"
#include "raw_tls_connection.h"
#include "tls_client_context.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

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
        , m_context(new TlsClientContext(this))
    {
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
    TlsClientContext *context() const { return m_context; }

private:
    void startNext();

    int m_groupIndex;
    quint16 m_port;
    int m_userCount;
    LoginBurst::Counters *m_counters;
    std::vector<std::shared_ptr<SSL_SESSION>> *m_tickets;
    TlsClientContext *m_context;
    LoginBurst::Mode m_mode = LoginBurst::Mode::BareTls;
    LoginBurst::TlsSession m_tlsSession = LoginBurst::TlsSession::New;
    int m_nextUserIndex = 0;
};

namespace {

// One connection; lives on its group's thread and deletes itself once done.
class LoginClient : public RawTlsConnection
{
public:
    LoginClient(quint16 port, LoginBurst::Mode mode, LoginBurst::TlsSession tlsSession,
                int userIndex, LoginClientGroup *group)
        : RawTlsConnection(port, group->context(),
                           tlsSession == LoginBurst::TlsSession::ResumingKeptTicket
                               ? group->ticket(userIndex)->get()
                               : nullptr,
                           group)
        , m_group(group)
        , m_mode(mode)
        , m_tlsSession(tlsSession)
        , m_userIndex(userIndex)
    {
    }

private:
    void onEncrypted() override
    {
        if (m_tlsSession == LoginBurst::TlsSession::ResumingKeptTicket &&
            SSL_session_reused(ssl()) == 1)
            m_group->counters()->resumed.fetch_add(1);
        if (m_mode == LoginBurst::Mode::BareTls)
            finish(true);
        else
            send(handshakeFrame());
    }

    void onPayload(const QByteArray &payload) override
    {
        // The handshake answer, with its list of every type, comes compressed.
        const qint16 type = payloadType(payload);
        if (type == NetworkMessageType::HandshakeResponse) {
            send(frameOf(LoginRequest(2, benchUserName(m_userIndex), benchPassword(),
                                      ClientType::LinuxDesktop, QString(), false)));
        } else if (type == NetworkMessageType::LoginResponse) {
            const auto message = NetworkMessage::createFromByteArray(payload);
            const auto *response = dynamic_cast<const LoginResponse *>(message.get());
            const bool isSuccess =
                response != nullptr && response->status() == LoginResponseStatus::Success;
            if (!isSuccess)
                std::fprintf(stderr, "login of %s refused\n",
                             qPrintable(benchUserName(m_userIndex)));
            finish(isSuccess);
        }
    }

    void onFailed(const char *what) override
    {
        if (!m_isFinished)
            std::fprintf(stderr, "client %s failed: %s\n", qPrintable(benchUserName(m_userIndex)),
                         what);
        finish(false);
    }

    void finish(bool isSuccess)
    {
        if (m_isFinished)
            return;
        m_isFinished = true;
        if (m_tlsSession == LoginBurst::TlsSession::NewKeepingTicket && ssl() != nullptr) {
            SSL_SESSION *session = SSL_get1_session(ssl());
            if (session != nullptr && SSL_SESSION_is_resumable(session) != 1) {
                SSL_SESSION_free(session);
                session = nullptr;
            }
            *m_group->ticket(m_userIndex) =
                session != nullptr ? std::shared_ptr<SSL_SESSION>(session, SSL_SESSION_free)
                                   : std::shared_ptr<SSL_SESSION>();
        }
        close();
        m_group->onClientFinished(isSuccess);
        deleteLater();
    }

    LoginClientGroup *m_group;
    LoginBurst::Mode m_mode;
    LoginBurst::TlsSession m_tlsSession;
    int m_userIndex;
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
