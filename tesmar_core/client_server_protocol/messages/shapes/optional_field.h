#pragma once

#include "values/arg_list.h"

namespace client_server_protocol {

// A field whose element may be missing or of another type: it is then read as the field's null
// element, without a log line, and the message stays valid.
template <class Field> struct OptionalField : Field {
    static bool readElement(const ArgList &args, qint64 index, typename Field::Element *element)
    {
        if (!Field::readElement(args, index, element)) {
            *element = Field::nullElement();
        }
        return true;
    }
};

} // namespace client_server_protocol
