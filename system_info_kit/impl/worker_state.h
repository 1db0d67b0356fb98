#pragma once

#include <QObject>
#include <QTimer>

namespace system_info_kit_impl {

class CpuUseInfoWorker;
class DiskUseInfoWorker;

// Runs the worker's thread exactly while some monitor listens to it. A disk
// worker that nobody listens to any more is released.
void updateWorkerState(CpuUseInfoWorker *worker);
void updateWorkerState(DiskUseInfoWorker *worker);

// Starts the worker for a new monitor, and looks at it again on the event-loop
// turn after the monitor's destruction, once the monitor's connections are gone.
template <typename Worker> void followMonitor(QObject *monitor, Worker *worker)
{
    QObject::connect(monitor, &QObject::destroyed, worker, [worker] {
        QTimer::singleShot(0, worker, [worker] { updateWorkerState(worker); });
    });
    updateWorkerState(worker);
}

} // namespace system_info_kit_impl
