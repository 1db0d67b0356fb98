#pragma once

#include "events/engine_event_type.h"

#include <QString>

// The base of the events through which the engine announces each change. An event lives for
// one synchronous emission; listeners copy what they keep.
class EngineEvent
{
public:
    virtual ~EngineEvent();
    EngineEvent(const EngineEvent &) = delete;
    EngineEvent &operator=(const EngineEvent &) = delete;

    EngineEventType type() const { return m_type; }
    // The event as the class of its type.
    template <class Event> const Event &as() const { return static_cast<const Event &>(*this); }
    // The type's name followed by "[]".
    virtual QString toString() const;

protected:
    explicit EngineEvent(EngineEventType type);

private:
    const EngineEventType m_type;
};
