#pragma once

#include "messages/shapes/field_text.h"
#include "util/to_string_builder.h"

#include <QtGlobal>

namespace client_server_protocol {

// The common part of the fields whose value of type T spans Count elements and is read whole by
// the field's own readElement and written by its own append: the element is the value itself, and
// the debug text shows the value's own text.
template <class T, FieldName Name, qint64 Count> struct ElementGroupField {
    using Type = T;
    using Element = T;
    static constexpr qint64 elementCount = Count;

    static T nullValue() { return T(); }
    static T nullElement() { return T(); }

    static bool convert(const T &element, T *value)
    {
        *value = element;
        return true;
    }

    static void addText(ToStringBuilder &builder, const T &value)
    {
        addFieldText<FieldText::Text, Name>(builder, value);
    }
};

} // namespace client_server_protocol
