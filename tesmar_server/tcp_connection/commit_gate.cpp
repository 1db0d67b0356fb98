#include "commit_gate.h"

#include "messages/connection/server_error_event.h"
#include "tcp_connection.h"
#include "wire/response.h"

#include <utility>

using client_server_protocol::NetworkMessage;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::ServerErrorEvent;

namespace {

const QString kLostChangeText = QStringLiteral("The change could not be stored.");

} // namespace

CommitGate::CommitGate() = default;

CommitGate::~CommitGate() = default;

void CommitGate::hold()
{
    m_isHolding = true;
}

std::vector<CommitGate::HeldMessage> CommitGate::takeHeld()
{
    m_isHolding = false;
    return std::exchange(m_held, {});
}

void CommitGate::release()
{
    for (HeldMessage &held : takeHeld()) {
        if (held.connection)
            held.connection->sendNow(std::move(held.message));
    }
}

void CommitGate::releaseAsLost()
{
    const ResponseError error(kLostChangeText);
    for (HeldMessage &held : takeHeld()) {
        if (!held.connection || !held.message->isResponse())
            continue;
        const auto &response = static_cast<const Response &>(*held.message);
        std::unique_ptr<Response> failure = NetworkMessage::createResponse(response, error);
        if (failure)
            held.connection->sendNow(std::move(failure));
        else
            held.connection->sendNow(std::make_shared<ServerErrorEvent>(kLostChangeText));
    }
}

void CommitGate::add(TcpConnection *connection, NetworkMessagePointer message)
{
    m_held.push_back({connection, std::move(message)});
}
