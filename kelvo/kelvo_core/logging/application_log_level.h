#pragma once

#include "util/enum_class.h"

#define KELVO_APPLICATION_LOG_LEVELS(X)                                                            \
    X(Fatal, 0)                                                                                    \
    X(Critical, 1)                                                                                 \
    X(Warning, 2)                                                                                  \
    X(Info, 3)                                                                                     \
    X(Debug, 4)

struct ApplicationLogLevelValues {
    // Any int is a level's number: those outside the list print as their number.
    enum Value : int { KELVO_APPLICATION_LOG_LEVELS(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{KELVO_APPLICATION_LOG_LEVELS(KELVO_ENUM_ENTRY)}};
};

// Severity of a log message; a lower value is more severe.
class ApplicationLogLevel : public EnumClass<ApplicationLogLevel, ApplicationLogLevelValues>
{
public:
    constexpr ApplicationLogLevel()
        : EnumClass(Fatal)
    {
    }
    constexpr ApplicationLogLevel(int value)
        : EnumClass(Value(value))
    {
    }

    static ApplicationLogLevel fromMessageType(QtMsgType type);

    constexpr int value() const { return m_value; }
    // The level's name; a value outside the table logs a critical message and prints as its
    // number.
    QString name() const
    {
        return checkedName(KELVO_LOG_HERE, "Unexpected m_value:", EnumNumberText::Bare);
    }
};
