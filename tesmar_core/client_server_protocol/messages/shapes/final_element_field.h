#pragma once

#include "values/arg_list.h"

namespace client_server_protocol {

// An integer or Bool field that is read only from a list that ends right after it; a list of any
// other length reads it as Default, and the message stays valid. Written always.
template <class Field, qint64 Default> struct FinalElementField : Field {
    static bool readElement(const ArgList &args, qint64 index, typename Field::Element *element)
    {
        if (args.count() != index + 1) {
            *element = typename Field::Element(Default);
            return true;
        }
        return Field::readElement(args, index, element);
    }
};

} // namespace client_server_protocol
