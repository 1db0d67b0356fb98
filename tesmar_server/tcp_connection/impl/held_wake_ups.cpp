#include "impl/held_wake_ups.h"

#include <QtCore/private/qeventdispatcher_unix_p.h>

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace tcp_connection_impl {

namespace {

thread_local HeldWakeUps *t_heldWakeUps = nullptr;

} // namespace

class WorkerEventDispatcher : public QEventDispatcherUNIX
{
public:
    ~WorkerEventDispatcher() override;

    // From any thread.
    void wakeUp() override;
    void wakeUpNow() { QEventDispatcherUNIX::wakeUp(); }
};

// Makes the wake-ups handed to it, in the order handed. A dispatcher that is going waits for
// the round in progress, so that no wake-up reaches it once it is gone.
class WakeUpThread
{
public:
    static WakeUpThread &instance()
    {
        static WakeUpThread thread;
        return thread;
    }

    void hand(const std::vector<WorkerEventDispatcher *> &dispatchers)
    {
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            for (WorkerEventDispatcher *dispatcher : dispatchers) {
                if (std::find(m_pending.begin(), m_pending.end(), dispatcher) == m_pending.end())
                    m_pending.push_back(dispatcher);
            }
            if (!m_thread.joinable()) {
                m_thread = std::thread([this] { run(); });
                pthread_setname_np(m_thread.native_handle(), "WakeUps");
            }
        }
        m_condition.notify_one();
    }

    void forget(WorkerEventDispatcher *dispatcher)
    {
        std::lock_guard<std::mutex> rounds(m_roundMutex);
        std::lock_guard<std::mutex> locker(m_mutex);
        m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), dispatcher),
                        m_pending.end());
    }

private:
    WakeUpThread() = default;

    ~WakeUpThread()
    {
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            m_isEnding = true;
        }
        m_condition.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

    void run()
    {
        std::vector<WorkerEventDispatcher *> round;
        for (;;) {
            {
                std::unique_lock<std::mutex> locker(m_mutex);
                m_condition.wait(locker, [this] { return m_isEnding || !m_pending.empty(); });
                if (m_pending.empty())
                    return;
            }
            // Taken under both, so that a dispatcher that is going is either still pending
            // or waits for this round.
            std::lock_guard<std::mutex> rounds(m_roundMutex);
            {
                std::lock_guard<std::mutex> locker(m_mutex);
                round.swap(m_pending);
            }
            for (WorkerEventDispatcher *dispatcher : round)
                dispatcher->wakeUpNow();
            round.clear();
        }
    }

    // Held while a round wakes; taken before m_mutex.
    std::mutex m_roundMutex;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::vector<WorkerEventDispatcher *> m_pending;
    bool m_isEnding = false;
    std::thread m_thread;
};

WorkerEventDispatcher::~WorkerEventDispatcher()
{
    WakeUpThread::instance().forget(this);
}

void WorkerEventDispatcher::wakeUp()
{
    HeldWakeUps *held = t_heldWakeUps;
    if (held == nullptr || !std::exchange(held->m_hasWokenOne, true)) {
        wakeUpNow();
        return;
    }
    if (std::find(held->m_held.begin(), held->m_held.end(), this) == held->m_held.end())
        held->m_held.push_back(this);
}

HeldWakeUps::HeldWakeUps()
    : m_isOutermost(t_heldWakeUps == nullptr)
{
    if (m_isOutermost)
        t_heldWakeUps = this;
}

HeldWakeUps::~HeldWakeUps()
{
    if (!m_isOutermost)
        return;
    t_heldWakeUps = nullptr;
    if (m_held.empty())
        return;
    try {
        WakeUpThread::instance().hand(m_held);
    } catch (...) {
        // No helper thread or no memory: the poster wakes them itself.
        for (WorkerEventDispatcher *dispatcher : m_held)
            dispatcher->wakeUpNow();
    }
}

QAbstractEventDispatcher *HeldWakeUps::createWorkerEventDispatcher()
{
    return new WorkerEventDispatcher;
}

} // namespace tcp_connection_impl
