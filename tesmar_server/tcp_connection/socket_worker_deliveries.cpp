#include "socket_worker_deliveries.h"

#include "outgoing_frames.h"
#include "tcp_socket_worker.h"

#include <QCoreApplication>
#include <QEvent>

namespace tcp_connection_impl {

namespace {

const QEvent::Type kDeliveryEventType = QEvent::Type(QEvent::registerEventType());
const QEvent::Type kFlushEventType = QEvent::Type(QEvent::registerEventType());

class DeliveryEvent : public QEvent
{
public:
    explicit DeliveryEvent(Delivery delivery)
        : QEvent(kDeliveryEventType)
        , m_delivery(std::move(delivery))
    {
    }

    const Delivery &delivery() const { return m_delivery; }

private:
    Delivery m_delivery;
};

} // namespace

SocketWorkerDeliveries::SocketWorkerDeliveries() = default;

SocketWorkerDeliveries::~SocketWorkerDeliveries() = default;

void SocketWorkerDeliveries::post(Delivery delivery)
{
    SocketWorkerDeliveries *deliveries = delivery.deliveries;
    QCoreApplication::postEvent(deliveries, new DeliveryEvent(std::move(delivery)));
}

void SocketWorkerDeliveries::add(TcpSocketWorker *worker)
{
    const quint64 serial = worker->serial();
    m_workers.insert(serial, worker);
    connect(worker, &TcpSocketWorker::flushWanted, this, &SocketWorkerDeliveries::scheduleFlush);
    connect(worker, &QObject::destroyed, this, [this, serial] { m_workers.remove(serial); });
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
    if (event->type() == kDeliveryEventType)
        deliver(static_cast<const DeliveryEvent *>(event)->delivery());
    else if (event->type() == kFlushEventType)
        flush();
}

void SocketWorkerDeliveries::deliver(const Delivery &delivery)
{
    for (quint64 serial : delivery.workerSerials) {
        if (TcpSocketWorker *worker = m_workers.value(serial))
            worker->enqueue(*delivery.frames);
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
