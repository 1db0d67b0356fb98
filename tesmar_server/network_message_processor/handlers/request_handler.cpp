/*
 * Carries a request handler from init() to its deferred deletion. process() passes the result of
 * handle() to finalize(), which emits the response, if there is one, and schedules the deletion;
 * the destructor then takes the handler off the processor that tracks it.
 */
#include "handlers/request_handler.h"

#include "dispatch/impl/network_message_processor_impl.h"
#include "server/tesmar_server.h"
#include "sessions/user_session_pool.h"
#include "tcp_connection_pool.h"
#include "wire/response.h"

using client_server_protocol::Response;

RequestHandler::RequestHandler()
    : QObject(nullptr)
{
}

RequestHandler::~RequestHandler()
{
    if (m_processor != nullptr)
        m_processor->untrack(this);
}

void RequestHandler::init(qint64 userId, TesmarServer *context, const QByteArray &connectionId,
                          const QByteArray &userSessionId)
{
    m_userId = userId;
    m_context = context;
    m_connectionId = connectionId;
    m_userSessionId = userSessionId;
}

void RequestHandler::setProcessor(
    network_message_processor_impl::NetworkMessageProcessorImpl *processor)
{
    m_processor = processor;
}

TcpConnection *RequestHandler::tcpConnection() const
{
    // The context is null until init() has run, so an early call gives null instead of
    // dereferencing it.
    if (m_connectionId.isEmpty() || m_context == nullptr)
        return nullptr;
    return m_context->tcpConnectionPool()->tcpConnectionById(m_connectionId);
}

UserSession *RequestHandler::userSession() const
{
    if (m_userSessionId.isEmpty() || m_context == nullptr)
        return nullptr;
    return m_context->userSessionPool()->userSessionById(m_userSessionId);
}

void RequestHandler::process()
{
    finalize(handle());
}

std::unique_ptr<Response> RequestHandler::handle()
{
    // A handler that overrides neither this nor process() is deleted without an answer.
    return nullptr;
}

void RequestHandler::finalize(ResponsePointer response)
{
    if (response != nullptr)
        emit responseCreated(std::move(response));
    // Deletion waits for the event loop, because the handler's own member functions are still on
    // the call stack here.
    deleteLater();
}
