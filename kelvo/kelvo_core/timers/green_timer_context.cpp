#include "timers/green_timer_context.h"

#include "timers/due_timer.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <chrono>

namespace {

struct ContextRegistry {
    QMutex mutex;
    QHash<QThread *, GreenTimerContext *> contexts;
};

ContextRegistry &registry()
{
    static ContextRegistry instance;
    return instance;
}

} // namespace

GreenTimerContext *GreenTimerContext::instance()
{
    QThread *thread = QThread::currentThread();
    ContextRegistry &reg = registry();
    QMutexLocker locker(&reg.mutex);
    if (GreenTimerContext *context = reg.contexts.value(thread))
        return context;

    auto *context = new GreenTimerContext;
    reg.contexts.insert(thread, context);
    // The thread's own signals, emitted in the thread itself: the tick stops
    // with the thread's event loop and resumes when the thread is started again.
    QObject::connect(
        thread, &QThread::finished, context, [context] { context->m_tickTimer.stop(); },
        Qt::DirectConnection);
    QObject::connect(
        thread, &QThread::started, context, [context] { context->m_tickTimer.start(); },
        Qt::DirectConnection);
    // The thread object goes after its thread has ended, so nothing else
    // touches the context any more.
    QObject::connect(
        thread, &QObject::destroyed, context, [context] { delete context; }, Qt::DirectConnection);
    return context;
}

qint64 GreenTimerContext::currentMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

GreenTimerContext::GreenTimerContext()
    : m_tickTimer(this)
{
    QObject::connect(&m_tickTimer, &QTimer::timeout, this, [this] { onTimerTick(); });
    m_tickTimer.setInterval(TICK_INTERVAL_MSEC);
    m_tickTimer.start();
}

GreenTimerContext::~GreenTimerContext()
{
    for (DueTimer *timer : std::as_const(m_entries).keys())
        timer->m_context = nullptr;
    for (DueTimer *timer : std::as_const(m_due))
        timer->m_context = nullptr;
    ContextRegistry &reg = registry();
    QMutexLocker locker(&reg.mutex);
    for (auto it = reg.contexts.begin(); it != reg.contexts.end(); ++it) {
        if (it.value() == this) {
            reg.contexts.erase(it);
            break;
        }
    }
}

void GreenTimerContext::start(DueTimer *timer, qint64 interval)
{
    remove(timer);
    const qint64 deadline = interval + currentMillis() - TICK_INTERVAL_MSEC / 2;
    m_entries.insert(timer,
                     m_deadlines.emplace_hint(m_deadlines.lower_bound(deadline), deadline, timer));
    timer->m_context = this;
}

void GreenTimerContext::stop(DueTimer *timer)
{
    remove(timer);
}

void GreenTimerContext::remove(DueTimer *timer)
{
    timer->m_context = nullptr;
    m_due.remove(timer);
    const auto entry = m_entries.constFind(timer);
    if (entry == m_entries.cend())
        return;
    m_deadlines.erase(entry.value());
    m_entries.erase(entry);
}

bool GreenTimerContext::isActive(const DueTimer *timer) const
{
    return m_entries.contains(const_cast<DueTimer *>(timer));
}

void GreenTimerContext::onTimerTick()
{
    const qint64 now = currentMillis();
    QList<QPointer<DueTimer>> dueList;
    while (!m_deadlines.empty() && m_deadlines.begin()->first < now) {
        DueTimer *timer = m_deadlines.begin()->second;
        m_deadlines.erase(m_deadlines.begin());
        m_entries.remove(timer);
        dueList.append(timer);
        m_due.insert(timer);
    }
    for (const QPointer<DueTimer> &timer : dueList) {
        if (timer.isNull() || !m_due.remove(timer.data()))
            continue;
        // Out of the context now, unless onDue starts it again.
        timer->m_context = nullptr;
        timer->onDue();
    }
}
