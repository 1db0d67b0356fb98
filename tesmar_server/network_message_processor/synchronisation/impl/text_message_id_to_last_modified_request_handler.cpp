#include "synchronisation/impl/text_message_id_to_last_modified_request_handler.h"

#include "engine.h"
#include "messages/synchronisation/text_message_id_to_last_modified_response.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

using client_server_protocol::Response;
using client_server_protocol::TextMessageIdToLastModifiedRequest;
using client_server_protocol::TextMessageIdToLastModifiedResponse;

namespace network_message_processor_impl {

TextMessageIdToLastModifiedRequestHandler::TextMessageIdToLastModifiedRequestHandler(
    const TextMessageIdToLastModifiedRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> TextMessageIdToLastModifiedRequestHandler::handle()
{
    const EntityIdRange &range = m_request.textMessageIdRange();
    const EntityIdToLastModifiedMap map =
        range.isNull() ? EntityIdToLastModifiedMap()
                       : context()->engine()->textMessageEngine()->textMessageIdToLastModifiedMap(
                             m_request.roomId(), range);
    return std::make_unique<TextMessageIdToLastModifiedResponse>(m_request.requestId(),
                                                                 m_request.roomId(), range, map);
}

} // namespace network_message_processor_impl
