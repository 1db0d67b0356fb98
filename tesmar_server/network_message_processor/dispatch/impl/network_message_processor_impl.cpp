/*
 * Routes client messages to the code that answers them. Requests that need no session are tried
 * first; the rest must pass the session lookup and the permission check before a session handler
 * or an inline registry entry gets them. Handlers are objects that may answer long after dispatch
 * returns, so the processor tracks them and deletes those left at its own end. Refusals and
 * messages that nothing takes are answered on the same connection.
 */
#include "dispatch/impl/network_message_processor_impl.h"

#include "attachment_file_storage.h"
#include "dispatch/impl/request_handler_factories.h"
#include "dispatch/impl/request_handler_registry.h"
#include "engine.h"
#include "handlers/request_handler.h"
#include "logging/outside_input_log_scope.h"
#include "login/impl/login_failure_throttle.h"
#include "messages/connection/server_error_event.h"
#include "permissions/impl/permission_checker.h"
#include "self_registration/impl/email_address_verification_data_pool.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"
#include "sessions/user_session_expirer.h"
#include "sessions/user_session_pool.h"
#include "statistics/impl/network_message_processor_stats.h"
#include "tcp_connection.h"
#include "users/user_engine.h"
#include "wire/request.h"
#include "wire/response.h"

#include <QDebug>

using client_server_protocol::NetworkMessage;
using client_server_protocol::Request;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::ServerErrorEvent;

namespace network_message_processor_impl {

NetworkMessageProcessorImpl::NetworkMessageProcessorImpl(TesmarServer *context)
    : m_context(context)
    , m_stats(new NetworkMessageProcessorStats(this))
    , m_attachmentFileStorage(AttachmentFileStorage::create(context))
    , m_loginFailureThrottle(std::make_unique<LoginFailureThrottle>())
    , m_emailAddressVerificationDataPool(std::make_unique<EmailAddressVerificationDataPool>())
{
}

NetworkMessageProcessorImpl::~NetworkMessageProcessorImpl()
{
    // Empties the member first, so the loop walks a set that nothing called during the deletes can
    // change. This runs in the destructor's body, while the throttle and the other members still
    // exist.
    const QSet<RequestHandler *> handlers = std::exchange(m_handlers, {});
    for (RequestHandler *handler : handlers) {
        // Cut off before the delete, so that a dying handler does not call back into a processor
        // that is being destroyed.
        disconnect(handler, nullptr, this, nullptr);
        handler->setProcessor(nullptr);
        delete handler;
    }
}

void NetworkMessageProcessorImpl::track(RequestHandler *handler)
{
    m_handlers.insert(handler);
    handler->setProcessor(this);
}

void NetworkMessageProcessorImpl::dispatch(const NetworkMessage &message, TcpConnection *connection)
{
    // What a client's messages make the server log is bounded per client address.
    const OutsideInputLogScope logScope(connection != nullptr ? connection->peerAddressText()
                                                              : QString());
    // Kept apart from dispatchMessage so that its early returns still reach onProcessingFinished.
    // For a handler that answers later, such as login, the span covers the start of the work, not
    // the answer.
    m_stats->onProcessingStarted();
    dispatchMessage(message, connection);
    m_stats->onProcessingFinished(message.type());
}

void NetworkMessageProcessorImpl::dispatchMessage(const NetworkMessage &message,
                                                  TcpConnection *connection)
{
    if (connection == nullptr)
        return;
    if (message.isRequest()) {
        // Comes before the session lookup, since login and ping must work on an unbound
        // connection. Returning here also skips the expiry touch and the permission check.
        RequestHandler *handler =
            createStatelessRequestHandler(message, m_context, connection->id());
        if (handler != nullptr) {
            run(handler, connection);
            return;
        }
    }

    UserSession *session =
        m_context->userSessionPool()->userSessionById(connection->userSessionId());
    // Reached with an empty id before login, and with an id whose session has ended.
    if (session == nullptr) {
        connection->sendToClient(
            ServerErrorEvent(QStringLiteral("You need to login first to perform this action: ") +
                             message.toString()));
        return;
    }
    // Touched before the permission check, so a denied message extends the session as well.
    session->expirer()->touch();

    const Permission permission = checkPermission(message, session->userId());
    if (!permission.isGranted()) {
        sendDenial(message, permission, connection);
        return;
    }

    if (message.isRequest()) {
        RequestHandler *handler = createSessionRequestHandler(
            message, session->userId(), session->userSessionId(), m_context, connection->id());
        if (handler != nullptr) {
            run(handler, connection);
            return;
        }
    }
    // Takes what no session handler was created for, including messages that are not requests. An
    // entry of another kind, or one without a function, falls through to the error: type 248 gives
    // "Unhandled case: 248".
    const RequestHandlerEntry *entry = RequestHandlerRegistry::find(message.type());
    if (entry != nullptr && entry->kind == RequestHandlerEntry::Kind::Inline &&
        entry->handleInline) {
        entry->handleInline(message, m_context, session, connection);
        return;
    }
    connection->sendToClient(ServerErrorEvent(QStringLiteral("Unhandled case: ") +
                                              QString::number(message.type().value())));
}

void NetworkMessageProcessorImpl::run(RequestHandler *handler, TcpConnection *connection)
{
    // Tracking precedes process() because handlers reach shared state through processor(), and the
    // connect precedes it because an answer may be emitted at once.
    track(handler);
    // The connection is the context object: once it is destroyed Qt drops the slot, so a late
    // answer does not use the captured pointer.
    connect(
        handler, &RequestHandler::responseCreated, connection,
        [connection](ResponsePointer response) { connection->sendToClient(std::move(response)); });
    handler->process();
}

void NetworkMessageProcessorImpl::sendDenial(const NetworkMessage &message,
                                             const Permission &permission,
                                             TcpConnection *connection)
{
    const QString text = permission.toString();
    if (message.isRequest()) {
        // The cast relies on the isRequest() check above. A null result means there is no response
        // to build, and the denial goes out as an event instead.
        ResponsePointer response = NetworkMessage::createResponse(
            static_cast<const Request &>(message), ResponseError(text));
        if (response != nullptr) {
            connection->sendToClient(std::move(response));
            return;
        }
    }
    connection->sendToClient(ServerErrorEvent(text));
}

Permission NetworkMessageProcessorImpl::checkPermission(const NetworkMessage &message,
                                                        qint64 userId) const
{
    Engine *engine = m_context->engine();
    const Permission permission = PermissionChecker(userId, engine).checkPermission(message);
    if (!permission.isGranted()) {
        const QString reason = permission.explanation().isEmpty() ? QStringLiteral("Not specified")
                                                                  : permission.explanation();
        // One arg() call with three strings replaces the markers in a single pass, so a "%3"
        // inside a user name is not taken for a marker.
        qWarning().noquote()
            << QStringLiteral("Permission denied, operation '%1', user '%2', denial reason: '%3'")
                   .arg(message.type().name(), engine->userEngine()->userById(userId).userName(),
                        reason);
    }
    return permission;
}

} // namespace network_message_processor_impl
