/*
 * Relays audio between sessions over one UDP socket. An incoming datagram is matched to a
 * connection by its clear hash, decrypted with that connection's key and checked against its
 * session id; only then is the sender's address stored and the message read. An audio frame then
 * goes to the dispatcher for its recipients and is encrypted anew for each of them. Connections,
 * keys, intercom summaries and room members come in through the setters, and a session can be
 * relayed to only after its connection, key and address are there.
 */
#include "impl/udp_datagram_processor_impl.h"
#include "logging/outside_input_log_scope.h"

#include "impl/udp_connection.h"
#include "impl/udp_connection_pool.h"
#include "impl/udp_datagram_dispatcher.h"
#include "messages/real_time/audio_frame_event.h"
#include "messages/real_time/transmit_audio_frame_command.h"
#include "values/arg_list.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

namespace udp_datagram_processor_impl {

using client_server_protocol::AudioFrameEvent;
using client_server_protocol::NetworkMessage;
using client_server_protocol::NetworkMessageType;
using client_server_protocol::TransmitAudioFrameCommand;

// The socket, pool and dispatcher are children of this object, so they follow it when it is moved
// to another thread. The pool has to exist before the dispatcher, which keeps a reference to it.
UdpDatagramProcessorImpl::UdpDatagramProcessorImpl()
    : m_socket(new QUdpSocket(this))
    , m_udpConnectionPool(new UdpConnectionPool(this))
    , m_udpDatagramDispatcher(new UdpDatagramDispatcher(*m_udpConnectionPool, this))
{
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpDatagramProcessorImpl::onReadyRead);
    connect(m_socket, &QUdpSocket::errorOccurred, this, &UdpDatagramProcessorImpl::onSocketError);
}

UdpDatagramProcessorImpl::~UdpDatagramProcessorImpl() = default;

void UdpDatagramProcessorImpl::restartUdpListener(quint16 port)
{
    // A bound socket has to be closed before it can bind again. If the bind below fails, the old
    // port therefore stays closed and nothing is received until a later restart succeeds.
    m_socket->close();
    // Not shared: a second socket on the port would take the datagrams meant for this one,
    // and the kernel may even give such a socket's port to a bind of port 0.
    if (!m_socket->bind(QHostAddress::Any, port, QAbstractSocket::DontShareAddress)) {
        qCritical() << "Failed to bind UDP socket to port:" << port;
        emit udpListenerRestarted(port, false);
        return;
    }
    // Port 0 lets the system choose, so the port reported is read back from the socket rather than
    // taken from the argument.
    emit udpListenerRestarted(m_socket->localPort(), true);
}

void UdpDatagramProcessorImpl::setUserToRoomRelations(
    const UserToRoomRelationSet &userToRoomRelations)
{
    m_udpDatagramDispatcher->setUserToRoomRelations(userToRoomRelations);
}

void UdpDatagramProcessorImpl::createUdpConnection(qint64 userId, const QByteArray &userSessionId,
                                                   const QByteArray &userSessionIdHash)
{
    m_udpConnectionPool->createUdpConnection(userId, userSessionId, userSessionIdHash);
}

void UdpDatagramProcessorImpl::deleteUdpConnectionByUserSessionId(const QByteArray &userSessionId)
{
    m_udpConnectionPool->deleteUdpConnectionByUserSessionId(userSessionId);
}

void UdpDatagramProcessorImpl::setVoiceEchoEnabled(const QByteArray &userSessionId,
                                                   bool isVoiceEchoEnabled)
{
    if (UdpConnection *connection =
            m_udpConnectionPool->udpConnectionByUserSessionId(userSessionId))
        connection->setVoiceEchoEnabled(isVoiceEchoEnabled);
}

void UdpDatagramProcessorImpl::setUdpCryptKey(const QByteArray &userSessionId,
                                              const QByteArray &udpCryptKey)
{
    if (UdpConnection *connection =
            m_udpConnectionPool->udpConnectionByUserSessionId(userSessionId))
        connection->setUdpCryptKey(udpCryptKey);
}

void UdpDatagramProcessorImpl::setUserIntercomSummary(
    const QByteArray &userSessionId, const UserIntercomSummary &userIntercomSummary)
{
    if (UdpConnection *connection =
            m_udpConnectionPool->udpConnectionByUserSessionId(userSessionId))
        connection->setUserIntercomSummary(userIntercomSummary);
}

void UdpDatagramProcessorImpl::onReadyRead()
{
    // One readyRead can stand for several waiting datagrams, so the queue is drained here;
    // datagrams left unread could hold back the next signal.
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        // What a sender's datagrams make the relay log is bounded per address.
        const OutsideInputLogScope logScope(datagram.senderAddress().toString());
        processDatagram(datagram);
    }
}

// Only logs, and leaves the socket as it is. Failed sends from the relay loop are reported here
// too.
void UdpDatagramProcessorImpl::onSocketError(QAbstractSocket::SocketError socketError)
{
    qCritical().noquote() << "UdpListener socket error:" << int(socketError)
                          << m_socket->errorString();
}

// Unwraps two nested lists: the outer one is the session id hash and the cipher text, the inner
// one the whole session id and the message. A datagram that fails at some step is dropped there,
// and steps already done stay done.
void UdpDatagramProcessorImpl::processDatagram(const QNetworkDatagram &datagram)
{
    ArgList outer;
    QByteArray userSessionIdHash;
    if (!ArgList::fromByteArray(datagram.data(), &outer) ||
        !outer.getByteArray(0, &userSessionIdHash))
        return;
    UdpConnection *connection =
        m_udpConnectionPool->udpConnectionByUserSessionIdHash(userSessionIdHash);
    if (connection == nullptr) {
        qCritical() << "UdpConnection not found by userSessionIdHash";
        return;
    }
    // The hash travels in clear: only a datagram made with the session's key and naming the
    // whole session id inside may move the session's address.
    QByteArray cipherText;
    if (!outer.getByteArray(1, &cipherText))
        return;
    ArgList inner;
    QByteArray userSessionId;
    if (!ArgList::fromByteArray(connection->cipher().decrypt(cipherText, connection->udpCryptKey()),
                                &inner) ||
        !inner.getByteArray(0, &userSessionId) || userSessionId != connection->userSessionId())
        return;
    // The address is stored before the message is looked for, so a datagram holding just the
    // session id is enough to register or refresh it. Audio for this session goes to the address
    // stored last.
    connection->setAddress(datagram.senderAddress(), quint16(datagram.senderPort()));
    QByteArray serializedMessage;
    if (!inner.getByteArray(1, &serializedMessage))
        return;
    // The cast relies on audioFrameCommand having compared the type; a message of another type
    // must not get past it.
    if (const std::unique_ptr<NetworkMessage> message = audioFrameCommand(serializedMessage))
        onTransmitAudioFrameCommand(static_cast<const TransmitAudioFrameCommand &>(*message),
                                    *connection, datagram);
}

std::unique_ptr<NetworkMessage>
UdpDatagramProcessorImpl::audioFrameCommand(const QByteArray &serializedMessage)
{
    // An audio frame is never compressed, and the type comes first.
    if (serializedMessage.size() < 2 || qFromLittleEndian<quint16>(serializedMessage.constData()) !=
                                            quint16(NetworkMessageType::TransmitAudioFrameCommand))
        return nullptr;
    std::unique_ptr<NetworkMessage> message =
        NetworkMessage::createFromByteArray(serializedMessage, 0);
    // A message that was created but is null counts as undecodable, so the caller has a single
    // null pointer to test.
    if (message != nullptr && message->isNull())
        return nullptr;
    return message;
}

void UdpDatagramProcessorImpl::onTransmitAudioFrameCommand(const TransmitAudioFrameCommand &command,
                                                           const UdpConnection &sender,
                                                           const QNetworkDatagram &incomingDatagram)
{
    const std::vector<UdpConnection *> &recipients =
        m_udpDatagramDispatcher->audioFrameRecipients(sender);
    if (recipients.empty())
        return;
    // The event is serialized once, uncompressed, and shared by the recipients; only the
    // encryption is repeated. User id and channel id come from the sender's connection, not from
    // the command, so a client cannot name another speaker.
    const QByteArray event =
        AudioFrameEvent(sender.userId(), sender.audioChannelId(), command.serializedAudioFrame())
            .toByteArray(false);
    // Datagrams leave from the address the sender reached. The system cannot send from an
    // address of the other family; such recipients get the system's choice.
    const QHostAddress source = incomingDatagram.destinationAddress();
    const quint16 sourcePort = quint16(incomingDatagram.destinationPort());
    bool isIpV4Source = false;
    // The flag also becomes true for an IPv6 address that maps an IPv4 one, the form in which a
    // socket open to both families can report IPv4 traffic.
    source.toIPv4Address(&isIpV4Source);
    // One datagram object serves the whole loop, so data, sender and destination must be set anew
    // for each recipient.
    QNetworkDatagram outgoing;
    for (UdpConnection *recipient : recipients) {
        // The key follows the session's creation; until then it gets nothing.
        if (recipient->udpCryptKey().isEmpty())
            continue;
        ArgList inner;
        inner.appendByteArray(recipient->userSessionId());
        inner.appendByteArray(event);
        const QByteArray cipherText =
            recipient->cipher().encrypt(inner.toByteArray(), recipient->udpCryptKey());
        // Without cipher text there is nothing to send; this recipient is skipped and the others
        // still get the frame.
        if (cipherText.isEmpty())
            continue;
        outgoing.setData(cipherText);
        // Clearing the sender in the other branch matters: after an IPv4 recipient, an IPv6 one
        // would otherwise inherit the IPv4 source left in the object.
        if (!source.isNull() && recipient->isIpV4Address() == isIpV4Source)
            outgoing.setSender(source, sourcePort);
        else
            outgoing.setSender(QHostAddress(), 0);
        outgoing.setDestination(recipient->address(), recipient->port());
        // The result is not examined here: a failed send, such as one to a session with no address
        // yet, raises errorOccurred, and the loop goes on to the next recipient.
        m_socket->writeDatagram(outgoing);
    }
}

} // namespace udp_datagram_processor_impl
