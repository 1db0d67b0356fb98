#pragma once

#include "util/enum_class.h"

#define TESMAR_TEXT_MESSAGE_PRIORITY_VALUES(X)                                                     \
    X(Blocker, 0)                                                                                  \
    X(Critical, 1)                                                                                 \
    X(High, 2)                                                                                     \
    X(Normal, 3)                                                                                   \
    X(Low, 4)                                                                                      \
    X(Trivial, 5)

struct TextMessagePriorityValues {
    enum Value : qint8 { TESMAR_TEXT_MESSAGE_PRIORITY_VALUES(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{TESMAR_TEXT_MESSAGE_PRIORITY_VALUES(KELVO_ENUM_ENTRY)}};
};

// Priority of an issue or meeting.
class TextMessagePriority : public EnumClass<TextMessagePriority, TextMessagePriorityValues>
{
public:
    using EnumClass::EnumClass;

    // A number outside the list is logged and replaced by Normal.
    static TextMessagePriority fromInt(int intValue)
    {
        return checkedFromInt(intValue, Normal, KELVO_LOG_HERE, "Unexpected value:");
    }
    QString name() const
    {
        return checkedName(KELVO_LOG_HERE, "Unexpected m_value:", EnumNumberText::Quoted);
    }
};
