#include "timers/green_timer.h"

#include "timers/green_timer_context.h"

GreenTimer::GreenTimer(QObject *parent)
    : DueTimer(parent)
{
}

void GreenTimer::setInterval(qint64 msec)
{
    m_interval = msec;
}

void GreenTimer::setSingleShot(bool singleShot)
{
    m_singleShot = singleShot;
}

void GreenTimer::start()
{
    GreenTimerContext::instance()->start(this, m_interval);
}

void GreenTimer::start(qint64 msec)
{
    m_interval = msec;
    start();
}

void GreenTimer::stop()
{
    GreenTimerContext::instance()->stop(this);
}

bool GreenTimer::isActive() const
{
    return GreenTimerContext::instance()->isActive(this);
}

void GreenTimer::onDue()
{
    // A repeating timer is re-armed before its handlers run.
    if (!m_singleShot)
        GreenTimerContext::instance()->start(this, m_interval);
    emit timeout();
}
