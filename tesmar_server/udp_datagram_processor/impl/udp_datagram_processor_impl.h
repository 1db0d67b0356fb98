#pragma once

#include "records/user_to_room_relation_set.h"
#include "sessions/user_intercom_summary.h"
#include "udp_datagram_processor.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QtGlobal>

#include <memory>

class QNetworkDatagram;
class QUdpSocket;

namespace client_server_protocol {
class NetworkMessage;
class TransmitAudioFrameCommand;
} // namespace client_server_protocol

namespace udp_datagram_processor_impl {

class UdpConnection;
class UdpConnectionPool;
class UdpDatagramDispatcher;

// The relay itself: reads the datagrams of the UDP socket and sends each audio frame, once
// per listening session, encrypted with that session's key. Lives in the UDP thread.
class UdpDatagramProcessorImpl : public QObject
{
    Q_OBJECT

public:
    UdpDatagramProcessorImpl();
    ~UdpDatagramProcessorImpl() override;

    // Closes the socket and binds it again, unshared, to every address on the port; the three
    // setters ignore an unknown session id.
    TESMAR_UDP_DATAGRAM_PROCESSOR_OPERATIONS(TESMAR_UDP_DATAGRAM_PROCESSOR_DECLARE)

    // The audio frame command of a datagram's message bytes; null for any other message, which
    // is neither inflated nor decoded.
    static std::unique_ptr<client_server_protocol::NetworkMessage>
    audioFrameCommand(const QByteArray &serializedMessage);

signals:
    // The bound port, or the asked one with false.
    void udpListenerRestarted(quint16 port, bool isListening);

private slots:
    void onReadyRead();
    void onSocketError(QAbstractSocket::SocketError socketError);

private:
    void processDatagram(const QNetworkDatagram &datagram);
    void
    onTransmitAudioFrameCommand(const client_server_protocol::TransmitAudioFrameCommand &command,
                                const UdpConnection &sender,
                                const QNetworkDatagram &incomingDatagram);

    QUdpSocket *m_socket;
    UdpConnectionPool *m_udpConnectionPool;
    UdpDatagramDispatcher *m_udpDatagramDispatcher;
};

} // namespace udp_datagram_processor_impl
