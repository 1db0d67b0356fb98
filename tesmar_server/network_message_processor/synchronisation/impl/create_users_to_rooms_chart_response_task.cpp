#include "synchronisation/impl/create_users_to_rooms_chart_response_task.h"

#include "execution_monitor.h"

using client_server_protocol::UsersToRoomsChartRequest;
using client_server_protocol::UsersToRoomsChartResponse;

namespace network_message_processor_impl {

CreateUsersToRoomsChartResponseTask::CreateUsersToRoomsChartResponseTask(
    const UsersToRoomsChartRequest &request, const UsersToRoomsChart &chart)
    : m_request(request)
    , m_chart(chart)
{
}

void CreateUsersToRoomsChartResponseTask::run()
{
    ExecutionMonitor::execute([this] {
        const bool isCurrent = m_chart.checksum() == m_request.slaveChartChecksum();
        emit done(std::make_shared<UsersToRoomsChartResponse>(
            m_request.requestId(), isCurrent ? UsersToRoomsChart() : m_chart));
    });
}

} // namespace network_message_processor_impl
