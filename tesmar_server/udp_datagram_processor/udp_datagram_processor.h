#pragma once

#include "records/user_to_room_relation_set.h"
#include "sessions/user_intercom_summary.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QtGlobal>

namespace udp_datagram_processor_impl {
class UdpDatagramProcessorImpl;
class UdpDatagramProcessorThread;
} // namespace udp_datagram_processor_impl

// The intercom audio relay on the UDP port. Each operation copies its arguments into the
// relay's own thread, where the calls are carried out in the order they were made, and
// returns at once.
class UdpDatagramProcessor : public QObject
{
    Q_OBJECT

public:
    // The relay's thread gets the same parent; the socket stays unbound until the first
    // restartUdpListener.
    explicit UdpDatagramProcessor(QObject *parent);
    // Ends the thread and waits for it.
    ~UdpDatagramProcessor() override;

    // Binds the socket anew to every address, IPv4 and IPv6, on the port; answered by
    // udpListenerRestarted.
    void restartUdpListener(quint16 port);
    void setUserToRoomRelations(const UserToRoomRelationSet &userToRoomRelations);
    void createUdpConnection(qint64 userId, const QByteArray &userSessionId,
                             const QByteArray &userSessionIdHash);
    void deleteUdpConnectionByUserSessionId(const QByteArray &userSessionId);
    // The three setters are ignored for a session without a connection.
    void setVoiceEchoEnabled(const QByteArray &userSessionId, bool isVoiceEchoEnabled);
    void setUdpCryptKey(const QByteArray &userSessionId, const QByteArray &udpCryptKey);
    void setUserIntercomSummary(const QByteArray &userSessionId,
                                const UserIntercomSummary &userIntercomSummary);

signals:
    // On this object's thread after each restartUdpListener: the port the socket is bound to,
    // or the asked port and false when it could not be bound (logged as "Failed to bind UDP
    // socket to port:" and the port).
    void udpListenerRestarted(quint16 port, bool isListening);

private:
    // Queues the call of the relay's method with copies of the arguments.
    template <typename Method, typename... Args> void post(Method method, const Args &...args);

    udp_datagram_processor_impl::UdpDatagramProcessorImpl *m_impl;
    QPointer<udp_datagram_processor_impl::UdpDatagramProcessorThread> m_thread;
};
