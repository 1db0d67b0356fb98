#pragma once

#include <QObject>

class GreenTimerContext;

// A timer that a GreenTimerContext keeps on its deadlines and fires from its tick.
class DueTimer : public QObject
{
public:
    using QObject::QObject;
    // Leaves the context that still holds it.
    ~DueTimer() override;

protected:
    friend class GreenTimerContext;
    // Called by the context when the deadline has passed.
    virtual void onDue() = 0;

private:
    // The context holding a deadline of this timer, or a tick about to fire it.
    GreenTimerContext *m_context = nullptr;
};
