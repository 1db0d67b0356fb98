#pragma once

#include "relay_client.h"

#include <memory>
#include <vector>

class QThread;

namespace bench_support {

class RelayClientGroup;
class RelayMeasurement;

// The logged-in connections of the room relay benchmark, spread over client threads: the
// connection of user i runs on thread i modulo the thread count. Its calls come from the main
// thread; those that wait say so.
class RelayClientFleet
{
public:
    // Connections waiting for their login at a time: below the listen backlog and the server's
    // limit per address of connections that have not logged in.
    static constexpr int connectBatchSize = 50;
    static constexpr int timeoutMillis = 120000;

    RelayClientFleet(quint16 port, int threadCount, RelayMeasurement *measurement);
    ~RelayClientFleet();
    RelayClientFleet(const RelayClientFleet &) = delete;
    RelayClientFleet &operator=(const RelayClientFleet &) = delete;

    int threadCount() const { return int(m_groups.size()); }
    // The users 0 to size() - 1 are logged in.
    int size() const { return m_size; }
    // Connects the next count users and waits until all are logged in; false when one fails
    // or the time runs out.
    bool logInMore(int count);
    // Closes every connection and waits until they are gone.
    void disconnectAll();
    // Hands the messages to the connection of the user: see RelayClient::sendTextMessages.
    void sendTextMessages(int userIndex, qint64 roomId, std::vector<int> messageIndexes,
                          int window);

    int failedCount() const { return m_counters.failed.load(); }
    int refusedRequestCount() const { return m_counters.refusedRequests.load(); }
    // The processor time each client thread has used, in milliseconds.
    std::vector<double> threadCpuMillis() const;

private:
    int m_size = 0;
    RelayClient::Counters m_counters;
    std::vector<std::unique_ptr<QThread>> m_threads;
    std::vector<RelayClientGroup *> m_groups;
};

} // namespace bench_support
