#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "records/flat_set.h"

namespace client_server_protocol {

// The rooms in which a session listens, talks, watches video and streams video over the
// intercom. Each list is read into its set, sorted and without repeats.
class SetUserIntercomSummaryRequest final
    : public FieldListMessage<SetUserIntercomSummaryRequest,
                              NetworkMessageType::SetUserIntercomSummaryRequest,
                              MessageShape::request().withRequestIdShown(),
                              MessageField<FlatSet<qint64>, "m_listenInRoomIds">,
                              MessageField<FlatSet<qint64>, "m_talkToRoomIds">,
                              MessageField<FlatSet<qint64>, "m_watchVideoInRoomIds">,
                              MessageField<FlatSet<qint64>, "m_streamVideoToRoomIds">>
{
public:
    using FieldListMessage::FieldListMessage;
    const FlatSet<qint64> &listenInRoomIds() const { return field<0>(); }
    const FlatSet<qint64> &talkToRoomIds() const { return field<1>(); }
    const FlatSet<qint64> &watchVideoInRoomIds() const { return field<2>(); }
    const FlatSet<qint64> &streamVideoToRoomIds() const { return field<3>(); }
};

} // namespace client_server_protocol
