#pragma once

#include "permission.h"
#include "request_result.h"

#include <QByteArray>
#include <QObject>
#include <QtGlobal>

#include <memory>

class RequestHandler;
class TcpConnection;
class TesmarServer;

namespace client_server_protocol {
class NetworkMessage;
class Request;
} // namespace client_server_protocol

namespace network_message_processor_impl {
class NetworkMessageProcessorImpl;
}

// The one entry of decoded client messages into request processing, connected to
// TesmarServer::networkMessage; the web API reaches the same permission check and handler
// factories through it. Its implementation, which it owns, owns what the handlers share. Main
// thread only.
class NetworkMessageProcessor : public QObject
{
    Q_OBJECT

public:
    NetworkMessageProcessor(TesmarServer *context, QObject *parent);
    ~NetworkMessageProcessor() override;

    TesmarServer *context() const;
    // The rule of the message's type for the user; a denial is logged.
    Permission checkPermission(const client_server_protocol::NetworkMessage &message,
                               qint64 userId) const;
    // Handlers without a connection id, or null; the caller connects responseCreated and calls
    // process.
    RequestHandler *
    createStatelessRequestHandler(const client_server_protocol::NetworkMessage &message) const;
    RequestHandler *createRequestHandler(const client_server_protocol::NetworkMessage &message,
                                         qint64 userId, const QByteArray &userSessionId) const;

    network_message_processor_impl::NetworkMessageProcessorImpl *impl() const
    {
        return m_impl.get();
    }

public slots:
    void onNetworkMessage(const client_server_protocol::NetworkMessage &networkMessage,
                          TcpConnection *connection);
    // Not supported: a null response and "Unsupported".
    RequestResult handleStatelessRequest(const client_server_protocol::Request &request,
                                         qint64 userId);

private:
    std::unique_ptr<network_message_processor_impl::NetworkMessageProcessorImpl> m_impl;
};
