#include "commit_gate.h"

#include "messages/connection/server_error_event.h"
#include "outgoing_frames.h"
#include "wire/response.h"

#include <QThread>

#include <utility>

using client_server_protocol::NetworkMessage;
using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::ServerErrorEvent;
using tcp_connection_impl::Delivery;
using tcp_connection_impl::OutgoingFrames;
using tcp_connection_impl::SocketWorkerDeliveries;

namespace {

const QString kLostChangeText = QStringLiteral("The change could not be stored.");

} // namespace

CommitGate::CommitGate()
{
    m_endOfTurn.setSingleShot(true);
    m_endOfTurn.setInterval(0);
    QObject::connect(&m_endOfTurn, &QTimer::timeout, [this] { postGathered(); });
}

CommitGate::~CommitGate()
{
    postGathered();
}

void CommitGate::hold()
{
    postGathered();
    m_isHolding = true;
}

std::vector<Delivery> CommitGate::takeHeld()
{
    m_isHolding = false;
    return std::exchange(m_held, {});
}

void CommitGate::release()
{
    m_isHolding = false;
    // The held list keeps its room for the next pass.
    SocketWorkerDeliveries::postAll(m_held);
}

void CommitGate::releaseAsLost()
{
    const ResponseError error(kLostChangeText);
    std::vector<Delivery> failures;
    for (Delivery &delivery : takeHeld()) {
        const NetworkMessage &message = *delivery.frames->message();
        if (!message.isResponse())
            continue;
        NetworkMessagePointer failure =
            NetworkMessage::createResponse(static_cast<const Response &>(message), error);
        if (failure == nullptr)
            failure = std::make_shared<ServerErrorEvent>(kLostChangeText);
        delivery.frames = std::make_shared<const OutgoingFrames>(std::move(failure));
        failures.push_back(std::move(delivery));
    }
    SocketWorkerDeliveries::postAll(failures);
}

void CommitGate::add(Delivery delivery)
{
    Q_ASSERT(QThread::currentThread() == m_endOfTurn.thread());
    if (m_isHolding) {
        m_held.push_back(std::move(delivery));
        return;
    }
    if (m_gathered.empty())
        m_endOfTurn.start();
    m_gathered.push_back(std::move(delivery));
}

void CommitGate::postGathered()
{
    if (m_gathered.empty())
        return;
    m_endOfTurn.stop();
    // The list keeps its room for the next turn.
    SocketWorkerDeliveries::postAll(m_gathered);
}

void CommitGate::postGatheredFor(const SocketWorkerDeliveries *deliveries)
{
    std::vector<Delivery> theirs;
    // The others close up, in their order.
    auto kept = m_gathered.begin();
    for (Delivery &delivery : m_gathered) {
        if (delivery.deliveries == deliveries)
            theirs.push_back(std::move(delivery));
        else if (&*kept == &delivery)
            ++kept;
        else
            *kept++ = std::move(delivery);
    }
    m_gathered.erase(kept, m_gathered.end());
    if (m_gathered.empty())
        m_endOfTurn.stop();
    if (!theirs.empty())
        SocketWorkerDeliveries::postAll(theirs);
}
