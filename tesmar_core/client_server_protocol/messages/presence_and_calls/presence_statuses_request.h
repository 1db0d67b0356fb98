#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/omittable_field.h"
#include "records/flat_set.h"

namespace client_server_protocol {

// Asks for the presence statuses of users. The id list is optional on the wire and always
// written; the ids are read sorted and without repeats.
class PresenceStatusesRequest final
    : public FieldListMessage<PresenceStatusesRequest, NetworkMessageType::PresenceStatusesRequest,
                              MessageShape::request().withRequestIdShown(),
                              OmittableField<MessageField<FlatSet<qint64>, "m_userIds">>>
{
public:
    using FieldListMessage::FieldListMessage;
    const FlatSet<qint64> &userIds() const { return field<0>(); }
};

} // namespace client_server_protocol
