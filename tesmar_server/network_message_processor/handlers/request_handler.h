#pragma once

#include "wire/network_message_pointer.h"

#include <QByteArray>
#include <QObject>
#include <QtGlobal>

#include <memory>

class TcpConnection;
class TesmarServer;
class UserSession;

namespace network_message_processor_impl {
class NetworkMessageProcessorImpl;
}

// The base of every request handler: one heap object per request that answers it exactly once
// through responseCreated and then deletes itself. It keeps the ids of its connection and
// session, never pointers, and looks them up again when it needs them. Main thread only.
class RequestHandler : public QObject
{
    Q_OBJECT

public:
    RequestHandler();
    ~RequestHandler() override;

    // Called once by the creator, right after construction. Pre-login handlers get user id -1
    // and an empty session id; web API handlers an empty connection id.
    void init(qint64 userId, TesmarServer *context, const QByteArray &connectionId,
              const QByteArray &userSessionId);

    // The request processing that keeps the handler, with the parts it owns; null for a handler
    // made outside it. Set by the processor when it takes the handler in.
    void setProcessor(network_message_processor_impl::NetworkMessageProcessorImpl *processor);

    qint64 userId() const { return m_userId; }
    TesmarServer *context() const { return m_context; }
    network_message_processor_impl::NetworkMessageProcessorImpl *processor() const
    {
        return m_processor;
    }
    const QByteArray &connectionId() const { return m_connectionId; }
    const QByteArray &userSessionId() const { return m_userSessionId; }

    // Null without a connection id, or when the connection has gone.
    TcpConnection *tcpConnection() const;
    // Null without a session id, or when the session has ended.
    UserSession *userSession() const;

    // Runs the request. The base answers with handle() and deletes the handler later;
    // asynchronous handlers override it and answer through finalize.
    virtual void process();
    // The synchronous answer; null sends nothing.
    virtual std::unique_ptr<client_server_protocol::Response> handle();

signals:
    void responseCreated(ResponsePointer response);

public slots:
    // Answers with the response (none when null) and deletes the handler later.
    void finalize(ResponsePointer response);

private:
    QByteArray m_connectionId;
    QByteArray m_userSessionId;
    qint64 m_userId = -1;
    TesmarServer *m_context = nullptr;
    network_message_processor_impl::NetworkMessageProcessorImpl *m_processor = nullptr;
};
