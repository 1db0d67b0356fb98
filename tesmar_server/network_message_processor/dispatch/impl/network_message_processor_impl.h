#pragma once

#include "permission.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QtGlobal>

#include <memory>

class AttachmentFileStorage;
class RequestHandler;
class TcpConnection;
class TesmarServer;
class UserSession;

namespace client_server_protocol {
class NetworkMessage;
}

namespace network_message_processor_impl {

class EmailAddressVerificationDataPool;
class LoginFailureThrottle;
class NetworkMessageProcessorStats;

// The dispatch of every decoded client message: pre-login handlers for any connection; then
// the session of the connection, its expiry clock, the permission rule of the message, and the
// session handler or inline handling. Answers go to the connection the message came on. It owns
// what its handlers share: the server's attachment store (made at once, so that it removes the
// files of attachments deleted from the start), the slowing of password guessing and the pending
// e-mail verification codes. Handlers still alive when it goes are deleted with it, before those
// parts. Owned by the NetworkMessageProcessor; main thread only.
class NetworkMessageProcessorImpl : public QObject
{
public:
    explicit NetworkMessageProcessorImpl(TesmarServer *context);
    ~NetworkMessageProcessorImpl() override;

    TesmarServer *context() const { return m_context; }
    NetworkMessageProcessorStats *stats() const { return m_stats; }
    AttachmentFileStorage *attachmentFileStorage() const { return m_attachmentFileStorage.get(); }
    LoginFailureThrottle *loginFailureThrottle() const { return m_loginFailureThrottle.get(); }
    EmailAddressVerificationDataPool *emailAddressVerificationDataPool() const
    {
        return m_emailAddressVerificationDataPool.get();
    }

    void dispatch(const client_server_protocol::NetworkMessage &message, TcpConnection *connection);
    // A denial is logged at warning level.
    Permission checkPermission(const client_server_protocol::NetworkMessage &message,
                               qint64 userId) const;
    // Keeps the handler until it deletes itself, so that none outlives the processor, and hands
    // it the processor.
    void track(RequestHandler *handler);
    // Called by a tracked handler as it is destroyed.
    void untrack(RequestHandler *handler) { m_handlers.remove(handler); }

private:
    void dispatchMessage(const client_server_protocol::NetworkMessage &message,
                         TcpConnection *connection);
    void run(RequestHandler *handler, TcpConnection *connection);
    static void sendDenial(const client_server_protocol::NetworkMessage &message,
                           const Permission &permission, TcpConnection *connection);

    TesmarServer *m_context;
    NetworkMessageProcessorStats *m_stats;
    std::unique_ptr<AttachmentFileStorage> m_attachmentFileStorage;
    std::unique_ptr<LoginFailureThrottle> m_loginFailureThrottle;
    std::unique_ptr<EmailAddressVerificationDataPool> m_emailAddressVerificationDataPool;
    QSet<RequestHandler *> m_handlers;
};

} // namespace network_message_processor_impl
