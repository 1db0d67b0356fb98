#pragma once

#include <QByteArray>
#include <QHash>
#include <QMultiHash>
#include <QObject>
#include <QtGlobal>

namespace udp_datagram_processor_impl {

class UdpConnection;

// Owns the UdpConnection of every session, found by session id, id hash and user. UDP thread
// only.
class UdpConnectionPool : public QObject
{
    Q_OBJECT

public:
    explicit UdpConnectionPool(QObject *parent);
    ~UdpConnectionPool() override;

    // A session id the pool already has is logged and changes nothing.
    void createUdpConnection(qint64 userId, const QByteArray &userSessionId,
                             const QByteArray &userSessionIdHash);
    void deleteUdpConnectionByUserSessionId(const QByteArray &userSessionId);

    // Null when there is none.
    UdpConnection *udpConnectionByUserSessionId(const QByteArray &userSessionId) const
    {
        return m_byUserSessionId.value(userSessionId);
    }
    UdpConnection *udpConnectionByUserSessionIdHash(const QByteArray &userSessionIdHash) const
    {
        return m_byUserSessionIdHash.value(userSessionIdHash);
    }
    // Iterated without a copy: [first, second).
    auto udpConnectionsByUserId(qint64 userId) const { return m_byUserId.equal_range(userId); }

private:
    QHash<QByteArray, UdpConnection *> m_byUserSessionId;
    QHash<QByteArray, UdpConnection *> m_byUserSessionIdHash;
    QMultiHash<qint64, UdpConnection *> m_byUserId;
};

} // namespace udp_datagram_processor_impl
