#pragma once

#include "messages/shapes/bytes_field.h"

namespace client_server_protocol {

// The option record of SetOptionsRequest and OptionsResponse in its own byte form; a record
// that cannot be read gives what Options::fromByteArray makes of it. The debug text shows the
// record's own text under Derived::kOptionsItemName.
template <class Derived, class Options>
struct OptionsField : RecordBytesField<Options, "m_options"> {
    static void addText(ToStringBuilder &builder, const Options &value)
    {
        builder.add(Derived::kOptionsItemName, value.toString());
    }
};

} // namespace client_server_protocol
