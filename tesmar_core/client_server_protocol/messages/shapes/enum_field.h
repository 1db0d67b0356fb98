#pragma once

#include "messages/shapes/element_args.h"
#include "messages/shapes/field_text.h"
#include "values/arg_list.h"

namespace client_server_protocol {

// An enumeration wrapper E (fromInt, value, name) in one integer element of type
// ElementType. A number outside the enumeration gives what E::fromInt makes of it, after its log
// line; the message stays valid. The null message holds NullValue. The debug text shows the
// name.
template <class E, FieldName Name, typename E::Value NullValue, class ElementType = qint8>
struct EnumField {
    using Type = E;
    using Element = ElementType;
    static constexpr qint64 elementCount = 1;

    static E nullValue() { return E(NullValue); }
    static ElementType nullElement() { return ElementType(NullValue); }

    static bool readElement(const ArgList &args, qint64 index, ElementType *element)
    {
        return ElementArgs::get(args, index, element);
    }

    static bool convert(ElementType element, E *value)
    {
        *value = E::fromInt(element);
        return true;
    }

    static void append(ArgList &args, const E &value)
    {
        ElementArgs::append(args, ElementType(value.value()));
    }

    static void addText(ToStringBuilder &builder, const E &value)
    {
        builder.add(Name.m_text, value.name());
    }
};

} // namespace client_server_protocol
