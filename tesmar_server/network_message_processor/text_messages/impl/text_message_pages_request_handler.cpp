/*
 * Reads the room's map on the calling thread, lets a pool thread build the response from it, and
 * gets the result back through a signal that ends in finalize.
 */
#include "text_messages/impl/text_message_pages_request_handler.h"

#include "engine.h"
#include "server/tesmar_server.h"
#include "text_messages/impl/create_text_message_pages_response_task.h"
#include "text_messages/text_message_engine.h"

#include <QThreadPool>

using client_server_protocol::TextMessagePagesRequest;

namespace network_message_processor_impl {

TextMessagePagesRequestHandler::TextMessagePagesRequestHandler(
    const TextMessagePagesRequest &request)
    : m_request(request)
{
}

void TextMessagePagesRequestHandler::process()
{
    auto *task = new CreateTextMessagePagesResponseTask(
        m_request, context()->engine()->textMessageEngine()->textMessageIdToLastModifiedMap(
                       m_request.roomId()));
    // Queued, since done is emitted on the pool thread while finalize has to run in the handler's
    // own. Connected before start, or a quick task could emit unheard.
    connect(task, &CreateTextMessagePagesResponseTask::done, this, &RequestHandler::finalize,
            Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(task, 0);
}

} // namespace network_message_processor_impl
