#pragma once

#include "values/arg_list.h"

#include <QByteArray>

namespace client_server_protocol {

// Field, then one element that is never looked at: it is written as an empty ByteArray, and the
// next field is read after it.
template <class Field> struct UnreadElementAfter : Field {
    static constexpr qint64 elementCount = Field::elementCount + 1;

    static void append(ArgList &args, const typename Field::Type &value)
    {
        Field::append(args, value);
        args.appendByteArray(QByteArray());
    }
};

} // namespace client_server_protocol
