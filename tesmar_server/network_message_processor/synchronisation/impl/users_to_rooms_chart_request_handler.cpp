#include "synchronisation/impl/users_to_rooms_chart_request_handler.h"

#include "rooms/users_to_rooms_chart_builder.h"
#include "server/tesmar_server.h"
#include "synchronisation/impl/create_users_to_rooms_chart_response_task.h"

#include <QThreadPool>

using client_server_protocol::UsersToRoomsChartRequest;

namespace network_message_processor_impl {

UsersToRoomsChartRequestHandler::UsersToRoomsChartRequestHandler(
    const UsersToRoomsChartRequest &request)
    : m_request(request)
{
}

void UsersToRoomsChartRequestHandler::process()
{
    auto *task = new CreateUsersToRoomsChartResponseTask(
        m_request, UsersToRoomsChartBuilder(userId(), context()->engine()).build());
    connect(task, &CreateUsersToRoomsChartResponseTask::done, this, &RequestHandler::finalize,
            Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(task, 0);
}

} // namespace network_message_processor_impl
