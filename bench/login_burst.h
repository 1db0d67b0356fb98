#pragma once

#include <QByteArray>

#include <atomic>
#include <memory>
#include <vector>

class QThread;

namespace bench_support {

class LoginClientGroup;

// A burst of short connections to a listening server program: one per user (the users of
// bench_accounts.h), spread over client threads with a bounded number in flight on each. A
// connection ends after its TLS handshake (Mode::BareTls), or after the protocol handshake and a
// successful login (Mode::Login).
class LoginBurst
{
public:
    enum class Mode { BareTls, Login };
    // A new TLS session each time; the same keeping the session ticket the server sends (after
    // a login only: the ticket comes after the TLS handshake), one per user; or offering the
    // user's kept ticket, to resume that session.
    enum class TlsSession { New, NewKeepingTicket, ResumingKeptTicket };

    struct Outcome {
        // Until every connection was done; negative when one failed or the time ran out.
        double seconds = -1;
        // Connections whose TLS session was resumed.
        int resumedCount = 0;
    };

    static constexpr int clientThreadCount = 8;
    // Connections in flight per client thread; all of them together stay below the listen
    // backlog and the server's limit of connections waiting for their login.
    static constexpr int inFlightPerThread = 6;
    static constexpr int timeoutMillis = 120000;

    LoginBurst(quint16 port, int userCount);
    ~LoginBurst();
    LoginBurst(const LoginBurst &) = delete;
    LoginBurst &operator=(const LoginBurst &) = delete;

    int userCount() const { return m_userCount; }
    // Blocks until every connection is done.
    Outcome run(Mode mode, TlsSession tlsSession = TlsSession::New);
    // The tickets kept by the last run with TlsSession::NewKeepingTicket.
    int keptTicketCount() const;

    struct Counters {
        std::atomic<int> done{0};
        std::atomic<int> failed{0};
        std::atomic<int> resumed{0};
    };

private:
    int m_userCount;
    Counters m_counters;
    // By user; each is written by the thread of its user's connection only.
    std::vector<QByteArray> m_tickets;
    std::vector<std::unique_ptr<QThread>> m_threads;
    std::vector<LoginClientGroup *> m_groups;
};

} // namespace bench_support
