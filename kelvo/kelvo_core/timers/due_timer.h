#pragma once

#include <QObject>

// A timer that a GreenTimerContext keeps on its deadlines and fires from its tick.
class DueTimer : public QObject
{
public:
    using QObject::QObject;

protected:
    friend class GreenTimerContext;
    // Called by the context when the deadline has passed.
    virtual void onDue() = 0;
};
