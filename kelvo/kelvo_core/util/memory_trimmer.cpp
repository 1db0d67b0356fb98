#include "util/memory_trimmer.h"

#include <QTimer>

#include <malloc.h>

MemoryTrimmer::MemoryTrimmer(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(delayMillis);
    connect(m_timer, &QTimer::timeout, this, [] { ::malloc_trim(0); });
}

void MemoryTrimmer::schedule()
{
    if (!m_timer->isActive())
        m_timer->start();
}
