#pragma once

#include "records/user_to_room_relation_set.h"
#include "sessions/user_intercom_summary.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QtGlobal>

// The operations of the relay, each as its name, its parameters and the arguments they pass on;
// UdpDatagramProcessor queues them for the relay's object in its thread, which carries them out.
// restartUdpListener binds the socket anew, unshared, to every address, IPv4 and IPv6, on the
// port, and is answered by udpListenerRestarted. setVoiceEchoEnabled, setUdpCryptKey and
// setUserIntercomSummary are ignored for a session without a connection.
#define TESMAR_UDP_DATAGRAM_PROCESSOR_OPERATIONS(X)                                                \
    X(restartUdpListener, (quint16 port), (port))                                                  \
    X(setUserToRoomRelations, (const UserToRoomRelationSet &userToRoomRelations),                  \
      (userToRoomRelations))                                                                       \
    X(createUdpConnection,                                                                         \
      (qint64 userId, const QByteArray &userSessionId, const QByteArray &userSessionIdHash),       \
      (userId, userSessionId, userSessionIdHash))                                                  \
    X(deleteUdpConnectionByUserSessionId, (const QByteArray &userSessionId), (userSessionId))      \
    X(setVoiceEchoEnabled, (const QByteArray &userSessionId, bool isVoiceEchoEnabled),             \
      (userSessionId, isVoiceEchoEnabled))                                                         \
    X(setUdpCryptKey, (const QByteArray &userSessionId, const QByteArray &udpCryptKey),            \
      (userSessionId, udpCryptKey))                                                                \
    X(setUserIntercomSummary,                                                                      \
      (const QByteArray &userSessionId, const UserIntercomSummary &userIntercomSummary),           \
      (userSessionId, userIntercomSummary))
#define TESMAR_UDP_DATAGRAM_PROCESSOR_DECLARE(name, parameters, arguments) void name parameters;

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

    TESMAR_UDP_DATAGRAM_PROCESSOR_OPERATIONS(TESMAR_UDP_DATAGRAM_PROCESSOR_DECLARE)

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
