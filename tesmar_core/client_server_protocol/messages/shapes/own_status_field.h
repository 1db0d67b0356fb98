#pragma once

#include "messages/shapes/element_args.h"
#include "messages/shapes/field_text.h"
#include "util/to_string_builder.h"
#include "values/arg_list.h"

namespace client_server_protocol {

// A status enumeration T in one integer element of type ElementType, converted by the message
// class Owner: Owner::castToStatus(number) gives the status (with its own line for a number
// outside T) and Owner::displayName(status) its name, which the debug text shows. The cast is
// made only once every other field has been read and converted, so that a message that fails
// does not log it. The null message holds NullValue.
template <class Owner, class T, FieldName Name, T NullValue, class ElementType = qint8>
struct OwnStatusField {
    using Type = T;
    using Element = ElementType;
    static constexpr qint64 elementCount = 1;
    static constexpr bool isConvertedLast = true;

    static T nullValue() { return NullValue; }
    static ElementType nullElement() { return ElementType(NullValue); }

    static bool readElement(const ArgList &args, qint64 index, ElementType *element)
    {
        return ElementArgs::get(args, index, element);
    }

    static bool convert(ElementType element, T *value)
    {
        *value = Owner::castToStatus(element);
        return true;
    }

    static void append(ArgList &args, T value) { ElementArgs::append(args, ElementType(value)); }

    static void addText(ToStringBuilder &builder, T value)
    {
        builder.add(Name.m_text, Owner::displayName(value));
    }
};

} // namespace client_server_protocol
