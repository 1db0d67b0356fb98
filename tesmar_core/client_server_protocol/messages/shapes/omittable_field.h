#pragma once

#include "values/arg_list.h"

#include <type_traits>

namespace client_server_protocol {

// A field that a list may leave out by ending before it: it is then read as Default (the null
// element for a field that is not an integer). An element of another type still fails the
// message. It is written always, or with IsOmittedWhenDefault only when it does not hold
// Default.
template <class Field, qint64 Default = 0, bool IsOmittedWhenDefault = false>
struct OmittableField : Field {
    using Element = typename Field::Element;

    static bool readElement(const ArgList &args, qint64 index, Element *element)
    {
        if (index >= args.count()) {
            *element = defaultElement();
            return true;
        }
        return Field::readElement(args, index, element);
    }

    static void append(ArgList &args, const typename Field::Type &value)
    {
        if constexpr (IsOmittedWhenDefault) {
            if (value == typename Field::Type(defaultElement())) {
                return;
            }
        }
        Field::append(args, value);
    }

private:
    static Element defaultElement()
    {
        if constexpr (std::is_arithmetic_v<Element>) {
            return Element(Default);
        } else {
            static_assert(Default == 0, "only integer fields have a default of their own");
            return Field::nullElement();
        }
    }
};

} // namespace client_server_protocol
