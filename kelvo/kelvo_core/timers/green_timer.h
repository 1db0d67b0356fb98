#pragma once

#include "timers/due_timer.h"

// A coarse timer: all green timers of a thread share one 50 ms tick of that
// thread's GreenTimerContext, so a timer fires on a 50 ms grid, within about
// half a tick of its nominal time. Created, used and destroyed in one thread.
class GreenTimer : public DueTimer
{
    Q_OBJECT

public:
    explicit GreenTimer(QObject *parent = nullptr);

    void setInterval(qint64 msec);
    qint64 interval() const { return m_interval; }
    void setSingleShot(bool singleShot);
    bool isSingleShot() const { return m_singleShot; }

    // Starts the timer with the stored interval; a running timer restarts from now.
    void start();
    void start(qint64 msec);
    void stop();
    bool isActive() const;

signals:
    void timeout();

private:
    void onDue() override;

    qint64 m_interval = 0;
    bool m_singleShot = false;
};
