/*
 * Turns a message into an initialised handler: a shared helper looks up the registry entry of the
 * message's type and has it construct the handler, and the public function then passes in the
 * connection and, for a session request, the requester.
 */
#include "dispatch/impl/request_handler_factories.h"

#include "dispatch/impl/request_handler_registry.h"
#include "handlers/request_handler.h"

namespace network_message_processor_impl {

namespace {

RequestHandler *createHandler(const client_server_protocol::NetworkMessage &message,
                              RequestHandlerEntry::Kind kind)
{
    if (!message.isRequest())
        return nullptr;
    const RequestHandlerEntry *entry = RequestHandlerRegistry::find(message.type());
    // The kind must match the caller's path: a session request gives null on the pre-login path,
    // so its handler is never initialised with user id -1.
    if (entry == nullptr || entry->kind != kind || entry->create == nullptr)
        return nullptr;
    // This can be null too, for a message of another class than the entry's, so both callers test
    // the result before init.
    return entry->create(message);
}

} // namespace

RequestHandler *createStatelessRequestHandler(const client_server_protocol::NetworkMessage &message,
                                              TesmarServer *context, const QByteArray &connectionId)
{
    RequestHandler *handler = createHandler(message, RequestHandlerEntry::Kind::PreLogin);
    if (handler != nullptr)
        handler->init(-1, context, connectionId, QByteArray());
    return handler;
}

RequestHandler *createSessionRequestHandler(const client_server_protocol::NetworkMessage &message,
                                            qint64 userId, const QByteArray &userSessionId,
                                            TesmarServer *context, const QByteArray &connectionId)
{
    RequestHandler *handler = createHandler(message, RequestHandlerEntry::Kind::Session);
    if (handler != nullptr)
        handler->init(userId, context, connectionId, userSessionId);
    return handler;
}

} // namespace network_message_processor_impl
