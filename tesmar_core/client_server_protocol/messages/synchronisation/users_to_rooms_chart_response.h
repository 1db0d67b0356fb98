#pragma once

#include "charts/users_to_rooms_chart.h"
#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"

namespace client_server_protocol {

// The answer to UsersToRoomsChartRequest: the requester's users-to-rooms chart, or a null chart
// (an empty element) when the client's copy is current.
class UsersToRoomsChartResponse final
    : public FieldListMessage<UsersToRoomsChartResponse,
                              NetworkMessageType::UsersToRoomsChartResponse,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              NestedField<UsersToRoomsChart, "m_chart.toString()">>
{
public:
    using FieldListMessage::FieldListMessage;
    const UsersToRoomsChart &chart() const { return field<0>(); }
};

} // namespace client_server_protocol
