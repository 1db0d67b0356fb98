#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "records/flat_set.h"

namespace client_server_protocol {

// Names, for one room, the users allowed to control the sender's shared screen. The ids are read
// into the set, sorted and without repeats. The null request holds room id -1.
class SetRemoteControlEnabledRequest final
    : public FieldListMessage<
          SetRemoteControlEnabledRequest, NetworkMessageType::SetRemoteControlEnabledRequest,
          MessageShape::request().withNullText(MessageShape::NullText::Pair).withRequestIdShown(),
          MessageField<qint64, "m_roomId", FieldText::Value, -1>,
          MessageField<FlatSet<qint64>, "m_enabledUserIds", FieldText::BracketedNumbers>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 roomId() const { return field<0>(); }
    const FlatSet<qint64> &enabledUserIds() const { return field<1>(); }
};

} // namespace client_server_protocol
