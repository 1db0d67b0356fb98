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
    KELVO_ENUM_CHECKED_FROM_INT(TextMarkupType, TextPlain, "Unexpected value:")
    KELVO_ENUM_CHECKED_NAME("Unexpected m_value:", Quoted)
};
