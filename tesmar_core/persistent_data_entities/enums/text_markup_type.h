#pragma once

#include "util/enum_class.h"

#define TESMAR_TEXT_MARKUP_TYPE_VALUES(X)                                                          \
    X(TextPlain, 1)                                                                                \
    X(TextHtml, 2)                                                                                 \
    X(TextMarkdown, 3)                                                                             \
    X(TextCode, 4)                                                                                 \
    X(TextLatex, 5)

struct TextMarkupTypeValues {
    enum Value : qint8 { TESMAR_TEXT_MARKUP_TYPE_VALUES(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{TESMAR_TEXT_MARKUP_TYPE_VALUES(KELVO_ENUM_ENTRY)}};
};

class TextMarkupType : public EnumClass<TextMarkupType, TextMarkupTypeValues>
{
public:
    using EnumClass::EnumClass;

    // A number outside the list is logged and replaced by TextPlain.
    static TextMarkupType fromInt(int intValue)
    {
        return checkedFromInt(intValue, TextPlain, KELVO_LOG_HERE, "Unexpected value:");
    }
    QString name() const
    {
        return checkedName(KELVO_LOG_HERE, "Unexpected m_value:", EnumNumberText::Quoted);
    }
};
