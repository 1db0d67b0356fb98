#include "timers/due_timer.h"

#include "timers/green_timer_context.h"

DueTimer::~DueTimer()
{
    if (m_context != nullptr)
        m_context->remove(this);
}
