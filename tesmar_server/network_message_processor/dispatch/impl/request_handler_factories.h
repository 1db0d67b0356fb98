#pragma once

#include <QByteArray>
#include <QtGlobal>

class RequestHandler;
class TesmarServer;

namespace client_server_protocol {
class NetworkMessage;
}

namespace network_message_processor_impl {

// The handler of a pre-login request, initialised with user id -1 and no session; null for
// any other message.
RequestHandler *createStatelessRequestHandler(const client_server_protocol::NetworkMessage &message,
                                              TesmarServer *context,
                                              const QByteArray &connectionId);

// The handler of a session request, initialised with the requester; null for any other
// message.
RequestHandler *createSessionRequestHandler(const client_server_protocol::NetworkMessage &message,
                                            qint64 userId, const QByteArray &userSessionId,
                                            TesmarServer *context, const QByteArray &connectionId);

} // namespace network_message_processor_impl
