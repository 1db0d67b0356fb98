#pragma once

#include "util/enum_class.h"

#define TESMAR_TEXT_MESSAGE_TYPE_VALUES(X)                                                         \
    X(Regular, 0)                                                                                  \
    X(Issue, 256)                                                                                  \
    X(Meeting, 512)

struct TextMessageTypeValues {
    enum Value : qint16 { TESMAR_TEXT_MESSAGE_TYPE_VALUES(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{TESMAR_TEXT_MESSAGE_TYPE_VALUES(KELVO_ENUM_ENTRY)}};
};

class TextMessageType : public EnumClass<TextMessageType, TextMessageTypeValues>
{
public:
    using EnumClass::EnumClass;

    // A number outside the list is logged and replaced by Regular.
    static TextMessageType fromInt(int intValue)
    {
        return checkedFromInt(intValue, Regular, KELVO_LOG_HERE, "Unexpected value:");
    }
    QString name() const
    {
        return checkedName(KELVO_LOG_HERE, "Unexpected m_value:", EnumNumberText::Quoted);
    }
};
