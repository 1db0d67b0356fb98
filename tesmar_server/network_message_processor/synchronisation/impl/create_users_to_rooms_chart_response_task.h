#pragma once

#include "charts/users_to_rooms_chart.h"
#include "messages/synchronisation/users_to_rooms_chart_request.h"
#include "messages/synchronisation/users_to_rooms_chart_response.h"

#include "wire/network_message_pointer.h"

#include <QObject>
#include <QRunnable>

namespace network_message_processor_impl {

// Compares a users-to-rooms chart's checksum with the client's on a pool thread; the pool
// deletes the task after run.
class CreateUsersToRoomsChartResponseTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    CreateUsersToRoomsChartResponseTask(
        const client_server_protocol::UsersToRoomsChartRequest &request,
        const UsersToRoomsChart &chart);

    void run() override;

signals:
    void done(ResponsePointer response);

private:
    client_server_protocol::UsersToRoomsChartRequest m_request;
    UsersToRoomsChart m_chart;
};

} // namespace network_message_processor_impl
