#pragma once

#include "messages/shapes/element_args.h"
#include "messages/shapes/field_text.h"
#include "records/flat_set.h"
#include "util/to_string_builder.h"
#include "values/arg_list.h"

#include <QList>

#include <type_traits>

namespace client_server_protocol {

// One element of a plain type (see ElementArgs); a FlatSet<qint64> travels as an Int64List and
// is read sorted, without repeats. The null message holds NullValue in an integer field and the
// empty value otherwise.
//
// Every field kind of FieldListMessage has this interface: the value Type, the Element it is
// read as and its elementCount, nullValue() and nullElement(), readElement (false for a missing
// or mistyped element), convert (false, after its own log line, for an element that gives no
// value), append and addText.
template <class T, FieldName Name, FieldText Text = FieldText::Value, qint64 NullValue = 0>
struct MessageField {
    using Type = T;
    using Element = std::conditional_t<std::is_same_v<T, FlatSet<qint64>>, QList<qint64>, T>;
    static constexpr qint64 elementCount = 1;

    static T nullValue()
    {
        if constexpr (std::is_arithmetic_v<T>) {
            return T(NullValue);
        } else {
            static_assert(NullValue == 0, "only integer fields have a null value of their own");
            return T();
        }
    }

    static Element nullElement()
    {
        if constexpr (std::is_same_v<Element, T>) {
            return nullValue();
        } else {
            return Element();
        }
    }

    static bool readElement(const ArgList &args, qint64 index, Element *element)
    {
        return ElementArgs::get(args, index, element);
    }

    static bool convert(const Element &element, T *value)
    {
        *value = T(element);
        return true;
    }

    static void append(ArgList &args, const T &value)
    {
        if constexpr (std::is_same_v<T, FlatSet<qint64>>) {
            ElementArgs::append(args, value.values());
        } else {
            ElementArgs::append(args, value);
        }
    }

    static void addText(ToStringBuilder &builder, const T &value)
    {
        addFieldText<Text, Name>(builder, value);
    }
};

} // namespace client_server_protocol
