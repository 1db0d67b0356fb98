/*
 * Takes the rooms the sender streams its camera to, finds the sessions in those rooms and keeps
 * the ones that watch at least one of them. The quality manager of each remaining receiver fills
 * an event from the frame, which goes to that session's connections. The sender is answered with a
 * timestamp whether or not anybody received the frame.
 */
#include "real_time/impl/transmit_svc_video_frame_request_handler.h"

#include "messages/real_time/svc_video_frame_event.h"
#include "messages/real_time/transmit_svc_video_frame_response.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "video/svc_video_quality_manager.h"

#include <QDateTime>

#include <algorithm>

using client_server_protocol::Response;
using client_server_protocol::SvcVideoFrameEvent;
using client_server_protocol::TransmitSvcVideoFrameRequest;
using client_server_protocol::TransmitSvcVideoFrameResponse;

namespace network_message_processor_impl {

namespace {

// Walks both lists in step, so they must be ascending: {5, 10} and {10, 20} skip 5 and meet at 10,
// but {20, 10} against {10} would miss the match. An empty list gives false.
bool sharesRoom(const QList<qint64> &ascending, const QList<qint64> &otherAscending)
{
    auto it = ascending.cbegin();
    auto other = otherAscending.cbegin();
    while (it != ascending.cend() && other != otherAscending.cend()) {
        if (*it == *other)
            return true;
        if (*it < *other)
            ++it;
        else
            ++other;
    }
    return false;
}

} // namespace

TransmitSvcVideoFrameRequestHandler::TransmitSvcVideoFrameRequestHandler(
    const TransmitSvcVideoFrameRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> TransmitSvcVideoFrameRequestHandler::handle()
{
    if (const UserSession *sender = userSession()) {
        const QList<qint64> &streamRooms =
            sender->userIntercomSummary().peersToStreamCameraTo().roomIds();
        const bool isEchoEnabled = sender->userSessionSettings().isVideoEchoEnabled();
        for (UserSession *receiver :
             context()->userSessionPool()->userSessionsByRoomIds(streamRooms)) {
            // Echo lifts only the exclusion of the sender, which must still watch one of its
            // stream rooms to get its own frame back.
            if ((receiver == sender && !isEchoEnabled) ||
                !sharesRoom(receiver->userIntercomSummary().peersToReceiveCameraFrom().roomIds(),
                            streamRooms))
                continue;
            SvcVideoFrameEvent event;
            receiver->svcVideoQualityManager()->onSvcVideoFrame(
                sender->userSessionId(), sender->userId(), m_request.svcVideoFrame(), &event);
            // An event left null means this receiver gets nothing for this frame; the loop goes on
            // to the others.
            if (event.isNull())
                continue;
            // The same event goes to each connection of the session, so they all see one event id.
            for (TcpConnection *connection :
                 context()->tcpConnectionPool()->tcpConnectionsByUserSessionId(
                     receiver->userSessionId()))
                connection->sendToClient(event);
        }
    }
    return std::make_unique<TransmitSvcVideoFrameResponse>(m_request.requestId(),
                                                           QDateTime::currentMSecsSinceEpoch());
}

} // namespace network_message_processor_impl
