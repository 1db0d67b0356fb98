/*
 * Answers a broadcast request with an empty error and leaves a warning in the log, without reading
 * more of the request than its id.
 */
#include "text_messages/impl/broadcast_text_message_request_handler.h"

#include "messages/text_messages/broadcast_text_message_response.h"

#include <QDebug>

#include <mutex>

using client_server_protocol::BroadcastTextMessageRequest;
using client_server_protocol::BroadcastTextMessageResponse;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;

namespace network_message_processor_impl {

BroadcastTextMessageRequestHandler::BroadcastTextMessageRequestHandler(
    const BroadcastTextMessageRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> BroadcastTextMessageRequestHandler::handle()
{
    // Static and run through call_once, so the warning appears once per process, even with several
    // handlers on different threads, and repeated requests do not fill the log.
    static std::once_flag isWarned;
    std::call_once(isWarned,
                   [] { qWarning().noquote() << "BroadcastTextMessage is not supported."; });
    return std::make_unique<BroadcastTextMessageResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl
