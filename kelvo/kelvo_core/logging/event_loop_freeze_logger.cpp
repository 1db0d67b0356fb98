#include "logging/event_loop_freeze_logger.h"

#include <QDateTime>
#include <QDebug>
#include <QThread>
#include <QTimer>

namespace {
constexpr qint64 SERVICE_INTERVAL_MSEC = 100;
}

EventLoopFreezeLogger::EventLoopFreezeLogger(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(SERVICE_INTERVAL_MSEC);
    m_timer->setSingleShot(false);
    connect(m_timer, &QTimer::timeout, this, &EventLoopFreezeLogger::onService);
    // The watch begins with the loop's first turn: the time before the loop runs, such as a
    // program's start-up, is no freeze of it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_lastServiceTime = QDateTime::currentMSecsSinceEpoch();
            m_timer->start();
        },
        Qt::QueuedConnection);
}

EventLoopFreezeLogger::~EventLoopFreezeLogger() = default;

void EventLoopFreezeLogger::onService()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 delay = now - m_lastServiceTime - SERVICE_INTERVAL_MSEC;
    m_lastServiceTime = now;
    if (delay > SERVICE_INTERVAL_MSEC)
        qWarning() << "Freeze for" << delay << "millis in"
                   << QThread::currentThread()->objectName();
}
