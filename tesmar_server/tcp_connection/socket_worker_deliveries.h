#pragma once

#include <QHash>
#include <QObject>
#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace tcp_connection_impl {

class OutgoingFrames;
class SocketWorkerDeliveries;
class TcpSocketWorker;

// What one send hands to one socket worker thread: a message and the serials of that thread's
// workers that are to write it, in the order the sends were made.
struct Delivery {
    // One worker's.
    static Delivery toOne(SocketWorkerDeliveries *deliveries,
                          std::shared_ptr<const OutgoingFrames> frames, quint64 workerSerial);

    std::span<const quint64> workerSerials() const
    {
        return {serials.get() + firstSerial, serialCount};
    }

    // Those of the workers' thread.
    SocketWorkerDeliveries *deliveries = nullptr;
    std::shared_ptr<const OutgoingFrames> frames;
    // The deliveries of one send share one list of serials, each its own part of it.
    std::shared_ptr<const quint64[]> serials;
    std::size_t firstSerial = 0;
    std::size_t serialCount = 0;
};

// Lives on one socket worker thread: knows that thread's workers by serial, takes the
// deliveries posted to it and has each worker write what it was given once per turn, in one
// write. A worker that has gone is passed over: a serial is never used twice.
class SocketWorkerDeliveries : public QObject
{
    Q_OBJECT

public:
    SocketWorkerDeliveries();
    ~SocketWorkerDeliveries() override;

    // From any thread; one posted event, whatever the number of workers.
    static void post(Delivery delivery);
    // The same for each, with one posted event per thread: each thread takes its deliveries in
    // the order given. The vector is left empty, with its room.
    static void postAll(std::vector<Delivery> &deliveries);

    // On the thread, before the worker starts: the worker takes deliveries until it is
    // destroyed, and its frames go out after the deliveries already queued.
    void add(TcpSocketWorker *worker);
    // From the worker as it goes.
    void remove(quint64 serial);

protected:
    void customEvent(QEvent *event) override;

private:
    // From any thread: an empty list, with the room of one this thread has been given before.
    std::vector<Delivery> takeKeptList();
    // On the thread: an emptied list, kept when it has more room than the one kept, up to a
    // few hundred deliveries.
    void keepList(std::vector<Delivery> &&list);
    void deliver(const std::vector<Delivery> &deliveries);
    void scheduleFlush(quint64 serial);
    void flush();

    QHash<quint64, TcpSocketWorker *> m_workers;
    std::vector<quint64> m_toFlush;
    bool m_isFlushPosted = false;
    std::mutex m_keptListMutex;
    std::vector<Delivery> m_keptList;
};

} // namespace tcp_connection_impl
