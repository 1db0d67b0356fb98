#include "socket_worker_deliveries.h"

#include "impl/held_wake_ups.h"
#include "outgoing_frames.h"
#include "tcp_socket_worker.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <mutex>
#include <optional>

namespace tcp_connection_impl {

namespace {

const QEvent::Type kDeliveryEventType = QEvent::Type(QEvent::registerEventType());
const QEvent::Type kFlushEventType = QEvent::Type(QEvent::registerEventType());

// A thread's list of deliveries is kept for the next post to it up to this many; a pass under
// load gives each thread a few dozen.
constexpr std::size_t kKeptListCapacity = 256;
// The posting thread's grouping list keeps its room up to this many deliveries.
constexpr std::size_t kKeptGroupingCapacity = 16384;

// A post of more deliveries than this per thread, a pass of several messages, has all its
// wake-ups but the first made by the helper thread: the main thread has the next pass waiting.
// With fewer, the main thread has little else to do, and the helper's hop would only delay the
// threads.
constexpr std::size_t kDeliveriesPerThreadToHoldWakeUps = 4;

// The deliveries of one post, all for the same thread.
class DeliveryEvent : public QEvent
{
public:
    explicit DeliveryEvent(std::vector<Delivery> deliveries)
        : QEvent(kDeliveryEventType)
        , m_deliveries(std::move(deliveries))
    {
    }

    std::vector<Delivery> &deliveries() { return m_deliveries; }

private:
    std::vector<Delivery> m_deliveries;
};

} // namespace

Delivery Delivery::toOne(SocketWorkerDeliveries *deliveries,
                         std::shared_ptr<const OutgoingFrames> frames, quint64 workerSerial)
{
    auto serials = std::make_shared_for_overwrite<quint64[]>(1);
    serials[0] = workerSerial;
    return {deliveries, std::move(frames), std::move(serials), 0, 1};
}

SocketWorkerDeliveries::SocketWorkerDeliveries() = default;

SocketWorkerDeliveries::~SocketWorkerDeliveries()
{
    for (TcpSocketWorker *worker : std::as_const(m_workers))
        worker->m_deliveries = nullptr;
}

void SocketWorkerDeliveries::post(Delivery delivery)
{
    SocketWorkerDeliveries *deliveries = delivery.deliveries;
    std::vector<Delivery> one;
    one.push_back(std::move(delivery));
    QCoreApplication::postEvent(deliveries, new DeliveryEvent(std::move(one)));
}

void SocketWorkerDeliveries::postAll(std::vector<Delivery> &deliveries)
{
    // There are as many groups as threads: a few. Each is counted first, so that it gets one
    // block of the right size.
    struct Group {
        SocketWorkerDeliveries *target;
        std::size_t count;
        std::vector<Delivery> deliveries;
    };
    std::vector<Group> byThread;
    // Filled anew on every post; its room is kept, as the main thread makes nearly all posts.
    thread_local std::vector<std::size_t> groupOf;
    groupOf.clear();
    groupOf.reserve(deliveries.size());
    for (const Delivery &delivery : deliveries) {
        auto group = std::find_if(byThread.begin(), byThread.end(), [&](const Group &each) {
            return each.target == delivery.deliveries;
        });
        if (group == byThread.end()) {
            byThread.push_back({delivery.deliveries, 0, {}});
            group = byThread.end() - 1;
        }
        ++group->count;
        groupOf.push_back(std::size_t(group - byThread.begin()));
    }
    for (Group &group : byThread) {
        group.deliveries = group.target->takeKeptList();
        group.deliveries.reserve(group.count);
    }
    for (std::size_t i = 0; i < deliveries.size(); ++i)
        byThread[groupOf[i]].deliveries.push_back(std::move(deliveries[i]));
    std::optional<HeldWakeUps> heldWakeUps;
    if (deliveries.size() > kDeliveriesPerThreadToHoldWakeUps * byThread.size())
        heldWakeUps.emplace();
    deliveries.clear();
    if (groupOf.capacity() > kKeptGroupingCapacity)
        groupOf = {};
    for (Group &group : byThread)
        QCoreApplication::postEvent(group.target, new DeliveryEvent(std::move(group.deliveries)));
}

std::vector<Delivery> SocketWorkerDeliveries::takeKeptList()
{
    std::lock_guard<std::mutex> locker(m_keptListMutex);
    return std::exchange(m_keptList, {});
}

void SocketWorkerDeliveries::keepList(std::vector<Delivery> &&list)
{
    Q_ASSERT(list.empty());
    if (list.capacity() > kKeptListCapacity)
        return;
    std::lock_guard<std::mutex> locker(m_keptListMutex);
    if (list.capacity() > m_keptList.capacity())
        m_keptList.swap(list);
}

void SocketWorkerDeliveries::add(TcpSocketWorker *worker)
{
    const quint64 serial = worker->serial();
    m_workers.insert(serial, worker);
    worker->m_deliveries = this;
}

void SocketWorkerDeliveries::remove(quint64 serial)
{
    m_workers.remove(serial);
}

void SocketWorkerDeliveries::scheduleFlush(quint64 serial)
{
    m_toFlush.push_back(serial);
    if (std::exchange(m_isFlushPosted, true))
        return;
    QCoreApplication::postEvent(this, new QEvent(kFlushEventType));
}

void SocketWorkerDeliveries::customEvent(QEvent *event)
{
    if (event->type() == kDeliveryEventType) {
        std::vector<Delivery> &deliveries = static_cast<DeliveryEvent *>(event)->deliveries();
        deliver(deliveries);
        deliveries.clear();
        keepList(std::move(deliveries));
    } else if (event->type() == kFlushEventType)
        flush();
}

void SocketWorkerDeliveries::deliver(const std::vector<Delivery> &deliveries)
{
    // The other threads have the same messages at about the same time. Each first makes the
    // frames that no other has taken on yet, so that they are not all encoding the same
    // message at once; what another has taken on and not finished, the writing below makes too.
    for (const Delivery &delivery : deliveries) {
        for (quint64 serial : delivery.workerSerials()) {
            if (const TcpSocketWorker *worker = m_workers.value(serial)) {
                delivery.frames->makeUnlessTaken(worker->isArgsCompressionEnabled());
                break;
            }
        }
    }
    for (const Delivery &delivery : deliveries) {
        for (quint64 serial : delivery.workerSerials()) {
            TcpSocketWorker *worker = m_workers.value(serial);
            if (worker != nullptr && worker->enqueue(*delivery.frames))
                scheduleFlush(serial);
        }
    }
}

void SocketWorkerDeliveries::flush()
{
    m_isFlushPosted = false;
    const std::vector<quint64> serials = std::exchange(m_toFlush, {});
    for (quint64 serial : serials) {
        if (TcpSocketWorker *worker = m_workers.value(serial))
            worker->flushOutBuffer();
    }
}

} // namespace tcp_connection_impl
