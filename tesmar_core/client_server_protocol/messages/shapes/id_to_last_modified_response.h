#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/id_range_field.h"
#include "messages/shapes/message_field.h"
#include "records/entity_id_range.h"
#include "records/entity_id_to_last_modified_map.h"

namespace client_server_protocol {

// The responses that give the last-modified time of every entity of a room within an id range:
// [Int32 request id, Int64 room id, Int64 first id, Int64 last id, ByteArray map], read by
// index, without an error element. The range is taken as it comes. The debug text shows the
// range and the map under RangeName and MapName. A class is
//   class XIdToLastModifiedResponse final
//       : public IdToLastModifiedResponse<XIdToLastModifiedResponse,
//                                         NetworkMessageType::XIdToLastModifiedResponse,
//                                         "m_requestedXIdRange.toString()",
//                                         "m_xIdToLastModifiedMap.toString()">
//   { public: using IdToLastModifiedResponse::IdToLastModifiedResponse; ...accessors };
template <class Derived, NetworkMessageType::Value TypeValue, FieldName RangeName,
          FieldName MapName>
class IdToLastModifiedResponse
    : public FieldListMessage<Derived, TypeValue,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              MessageField<qint64, "m_roomId">, IdRangeField<RangeName>,
                              NestedField<EntityIdToLastModifiedMap, MapName>>
{
public:
    using IdToLastModifiedResponse::FieldListMessage::FieldListMessage;

    qint64 roomId() const { return this->template field<0>(); }

protected:
    const EntityIdRange &range() const { return this->template field<1>(); }
    const EntityIdToLastModifiedMap &map() const { return this->template field<2>(); }
};

} // namespace client_server_protocol
