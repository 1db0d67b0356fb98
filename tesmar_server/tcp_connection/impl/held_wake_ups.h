#pragma once

#include <vector>

class QAbstractEventDispatcher;

namespace tcp_connection_impl {

class WorkerEventDispatcher;

// Waking a sleeping thread costs its poster a system call and the scheduler's work. While a
// thread that posts to many socket worker threads at once holds its wake-ups in this scope, the
// first worker thread asked to wake up does so at once and the others are woken by a helper
// thread once the scope ends. What is posted is queued at once, in the order posted; only the
// wake-up waits. A thread that is awake takes what was posted without one.
//
// Inside the scope the posting thread only posts: it must not wait for a worker thread (its
// wake-up, also that of QThread::quit, would be held), and no worker thread may end.
class HeldWakeUps
{
public:
    HeldWakeUps();
    // Hands the held wake-ups over; scopes may nest, and the outermost hands them over.
    ~HeldWakeUps();
    HeldWakeUps(const HeldWakeUps &) = delete;
    HeldWakeUps &operator=(const HeldWakeUps &) = delete;

    // The event dispatcher of a socket worker thread, for QThread::setEventDispatcher: the one
    // whose wake-ups these scopes hold.
    static QAbstractEventDispatcher *createWorkerEventDispatcher();

private:
    friend class WorkerEventDispatcher;

    bool m_isOutermost;
    bool m_hasWokenOne = false;
    std::vector<WorkerEventDispatcher *> m_held;
};

} // namespace tcp_connection_impl
