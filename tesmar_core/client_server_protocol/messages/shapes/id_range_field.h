#pragma once

#include "messages/shapes/element_group_field.h"
#include "records/entity_id_range.h"
#include "values/arg_list.h"

namespace client_server_protocol {

// An id range in two elements, [Int64 first id, Int64 last id], taken as it comes. The debug
// text shows the range's own text.
template <FieldName Name> struct IdRangeField : ElementGroupField<EntityIdRange, Name, 2> {
    static bool readElement(const ArgList &args, qint64 index, EntityIdRange *element)
    {
        qint64 firstId = 0;
        qint64 lastId = 0;
        if (!args.getInt64(index, &firstId) || !args.getInt64(index + 1, &lastId)) {
            return false;
        }
        *element = EntityIdRange(firstId, lastId);
        return true;
    }

    static void append(ArgList &args, const EntityIdRange &value)
    {
        args.appendInt64(value.firstEntityId());
        args.appendInt64(value.lastEntityId());
    }
};

} // namespace client_server_protocol
