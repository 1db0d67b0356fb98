/*
 * Forwards decoded client messages, permission checks and handler creation to the implementation
 * object that the constructor builds. Connected messages go through onNetworkMessage to the
 * implementation's dispatch. Callers that want a handler themselves use the two create methods,
 * which call the factory functions and have the implementation track the result before it is
 * returned.
 */
#include "network_message_processor.h"

#include "dispatch/impl/network_message_processor_impl.h"
#include "dispatch/impl/request_handler_factories.h"
#include "handlers/request_handler.h"

using network_message_processor_impl::NetworkMessageProcessorImpl;

NetworkMessageProcessor::NetworkMessageProcessor(TesmarServer *context, QObject *parent)
    : QObject(parent)
    , m_impl(std::make_unique<NetworkMessageProcessorImpl>(context))
{
}

// Defaulted here and not in the header, because unique_ptr needs the complete implementation type
// to delete it and the header only forward-declares that type.
NetworkMessageProcessor::~NetworkMessageProcessor() = default;

TesmarServer *NetworkMessageProcessor::context() const
{
    return m_impl->context();
}

Permission
NetworkMessageProcessor::checkPermission(const client_server_protocol::NetworkMessage &message,
                                         qint64 userId) const
{
    return m_impl->checkPermission(message, userId);
}

RequestHandler *NetworkMessageProcessor::createStatelessRequestHandler(
    const client_server_protocol::NetworkMessage &message) const
{
    RequestHandler *handler = network_message_processor_impl::createStatelessRequestHandler(
        message, m_impl->context(), QByteArray());
    if (handler != nullptr)
        m_impl->track(handler);
    return handler;
}

RequestHandler *
NetworkMessageProcessor::createRequestHandler(const client_server_protocol::NetworkMessage &message,
                                              qint64 userId, const QByteArray &userSessionId) const
{
    // The empty byte array stands in the place of the connection id, since handlers made this way
    // have none.
    RequestHandler *handler = network_message_processor_impl::createSessionRequestHandler(
        message, userId, userSessionId, m_impl->context(), QByteArray());
    // A null from the factory goes back to the caller untracked, so callers must check the result.
    if (handler != nullptr)
        m_impl->track(handler);
    return handler;
}

void NetworkMessageProcessor::onNetworkMessage(
    const client_server_protocol::NetworkMessage &networkMessage, TcpConnection *connection)
{
    m_impl->dispatch(networkMessage, connection);
}

RequestResult
NetworkMessageProcessor::handleStatelessRequest(const client_server_protocol::Request &, qint64)
{
    return {nullptr, QStringLiteral("Unsupported")};
}
