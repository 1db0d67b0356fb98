#include "relay_client_fleet.h"

#include "process_figures.h"
#include "tls_client_context.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace bench_support {

namespace {

// Idle clients ping this often, as real ones do, so that the server's ping timeout never cuts
// them off.
constexpr int kKeepAliveMillis = 10000;

} // namespace

// The connections of one client thread, in the order of their users.
class RelayClientGroup : public QObject
{
public:
    RelayClientGroup(quint16 port, int threadIndex, RelayMeasurement *measurement,
                     RelayClient::Counters *counters)
        : m_port(port)
        , m_threadIndex(threadIndex)
        , m_measurement(measurement)
        , m_counters(counters)
        , m_context(new TlsClientContext(this))
        , m_keepAliveTimer(this)
    {
        connect(&m_keepAliveTimer, &QTimer::timeout, this, [this] {
            for (RelayClient *client : m_clients)
                client->ping();
        });
    }

    // On the group's thread.
    void start()
    {
        m_threadId.store(qint64(::syscall(SYS_gettid)));
        m_keepAliveTimer.start(kKeepAliveMillis);
    }

    void addClient(int userIndex)
    {
        m_clients.push_back(new RelayClient(m_port, m_context, userIndex, m_threadIndex,
                                            m_measurement, m_counters, this));
    }

    void removeClients()
    {
        qDeleteAll(m_clients);
        m_clients.clear();
    }

    RelayClient *client(int userIndex) const
    {
        for (RelayClient *client : m_clients) {
            if (client->userIndex() == userIndex)
                return client;
        }
        return nullptr;
    }

    qint64 threadId() const { return m_threadId.load(); }

private:
    quint16 m_port;
    int m_threadIndex;
    RelayMeasurement *m_measurement;
    RelayClient::Counters *m_counters;
    TlsClientContext *m_context;
    std::vector<RelayClient *> m_clients;
    QTimer m_keepAliveTimer;
    std::atomic<qint64> m_threadId{0};
};

RelayClientFleet::RelayClientFleet(quint16 port, int threadCount, RelayMeasurement *measurement)
{
    for (int i = 0; i < threadCount; ++i) {
        m_threads.push_back(std::make_unique<QThread>());
        auto *group = new RelayClientGroup(port, i, measurement, &m_counters);
        group->moveToThread(m_threads.back().get());
        QObject::connect(m_threads.back().get(), &QThread::finished, group, &QObject::deleteLater);
        m_threads.back()->start();
        QMetaObject::invokeMethod(group, [group] { group->start(); });
        m_groups.push_back(group);
    }
}

RelayClientFleet::~RelayClientFleet()
{
    disconnectAll();
    for (auto &thread : m_threads) {
        thread->quit();
        thread->wait();
    }
}

bool RelayClientFleet::logInMore(int count)
{
    const int target = m_size + count;
    QDeadlineTimer deadline(timeoutMillis);
    while (m_counters.loggedIn.load() < target) {
        // As many new connections as keep connectBatchSize waiting.
        while (m_size < target && m_size - m_counters.loggedIn.load() < connectBatchSize) {
            RelayClientGroup *group = m_groups[size_t(m_size) % m_groups.size()];
            const int userIndex = m_size++;
            QMetaObject::invokeMethod(group, [group, userIndex] { group->addClient(userIndex); });
        }
        if (deadline.hasExpired() || m_counters.failed.load() > 0)
            return false;
        QThread::usleep(500);
    }
    return true;
}

void RelayClientFleet::disconnectAll()
{
    for (RelayClientGroup *group : m_groups)
        QMetaObject::invokeMethod(
            group, [group] { group->removeClients(); }, Qt::BlockingQueuedConnection);
    m_size = 0;
    m_counters.loggedIn.store(0);
    m_counters.failed.store(0);
}

void RelayClientFleet::sendTextMessages(int userIndex, qint64 roomId,
                                        std::vector<int> messageIndexes, int window)
{
    RelayClientGroup *group = m_groups[size_t(userIndex) % m_groups.size()];
    QMetaObject::invokeMethod(
        group, [group, userIndex, roomId, window, indexes = std::move(messageIndexes)]() mutable {
            if (RelayClient *client = group->client(userIndex))
                client->sendTextMessages(roomId, std::move(indexes), window);
        });
}

std::vector<double> RelayClientFleet::threadCpuMillis() const
{
    std::vector<double> millis;
    for (const RelayClientGroup *group : m_groups)
        millis.push_back(cpuMillis(QCoreApplication::applicationPid(), group->threadId()));
    return millis;
}

} // namespace bench_support
