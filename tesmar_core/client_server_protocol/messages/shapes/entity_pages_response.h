#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "records/entity_page_list.h"

namespace client_server_protocol {

// The responses that give a room's entity ids cut into checksummed pages: [Int32 request id,
// Int64 room id, ByteArray pages], read by index, without an error element. The null response
// holds NullRoomId. The debug text shows the pages under PagesName. A class is
//   class XPagesResponse final
//       : public EntityPagesResponse<XPagesResponse, NetworkMessageType::XPagesResponse,
//                                    "m_xPages.toString()", 0>
//   { public: using EntityPagesResponse::EntityPagesResponse; ...accessor over pages() };
template <class Derived, NetworkMessageType::Value TypeValue, FieldName PagesName,
          qint64 NullRoomId>
class EntityPagesResponse
    : public FieldListMessage<Derived, TypeValue,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              MessageField<qint64, "m_roomId", FieldText::Value, NullRoomId>,
                              NestedField<EntityPageList, PagesName>>
{
public:
    using EntityPagesResponse::FieldListMessage::FieldListMessage;

    qint64 roomId() const { return this->template field<0>(); }

protected:
    const EntityPageList &pages() const { return this->template field<1>(); }
};

} // namespace client_server_protocol
