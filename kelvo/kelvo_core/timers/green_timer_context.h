#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <map>

class DueTimer;

// The per-thread tick that drives every GreenTimer of its thread. Deadlines are
// kept on the monotonic clock, so steps of the system clock do not move them.
class GreenTimerContext : public QObject
{
public:
    static constexpr qint64 TICK_INTERVAL_MSEC = 50;

    // The context of the calling thread, created on first use.
    static GreenTimerContext *instance();
    // Milliseconds of the monotonic clock the deadlines are measured on.
    static qint64 currentMillis();

    ~GreenTimerContext() override;

    void start(DueTimer *timer, qint64 interval);
    void stop(DueTimer *timer);
    void remove(DueTimer *timer);
    bool isActive(const DueTimer *timer) const;

private:
    GreenTimerContext();
    void onTimerTick();

    using Deadlines = std::multimap<qint64, DueTimer *>;

    // Among equal deadlines the entry inserted last comes first.
    Deadlines m_deadlines;
    // Each timer's one entry there, so that a restart does not search the whole map.
    QHash<DueTimer *, Deadlines::iterator> m_entries;
    // Timers taken out by a running tick and not fired yet; leaving this set
    // (stop, restart, destruction) keeps a timer from firing in that tick.
    QSet<DueTimer *> m_due;
    QTimer m_tickTimer;
};
