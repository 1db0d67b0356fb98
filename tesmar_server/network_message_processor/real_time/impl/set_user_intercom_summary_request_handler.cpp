/*
 * Builds an intercom summary from the four room sets of the request, filters it by permission and
 * stores the result on the session.
 */
#include "real_time/impl/set_user_intercom_summary_request_handler.h"

#include "intercom_summary_filter.h"
#include "messages/real_time/set_user_intercom_summary_response.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetUserIntercomSummaryRequest;
using client_server_protocol::SetUserIntercomSummaryResponse;

namespace network_message_processor_impl {

SetUserIntercomSummaryRequestHandler::SetUserIntercomSummaryRequestHandler(
    const SetUserIntercomSummaryRequest &request)
    : m_request(request)
{
}

// The answer carries a default ResponseError in every case, so rooms dropped by the filter are not
// reported to the client.
std::unique_ptr<Response> SetUserIntercomSummaryRequestHandler::handle()
{
    if (UserSession *session = userSession()) {
        // The user id comes from the session, not from the request, so a client sets only its own
        // summary.
        const UserIntercomSummary asked(session->userId(), m_request.listenInRoomIds().values(),
                                        m_request.talkToRoomIds().values(),
                                        m_request.watchVideoInRoomIds().values(),
                                        m_request.streamVideoToRoomIds().values());
        // Asked to listen in rooms 10 and 30 without permission for 30, the session keeps 10
        // alone.
        session->setUserIntercomSummary(
            filterIntercomSummaryByPermissions(context()->engine(), asked));
    }
    return std::make_unique<SetUserIntercomSummaryResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl
