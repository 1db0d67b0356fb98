#pragma once

#include "records/flat_set.h"
#include "records/user_to_room_relation_set.h"

#include <QHash>
#include <QObject>
#include <QtGlobal>

#include <unordered_set>
#include <vector>

namespace udp_datagram_processor_impl {

class UdpConnection;
class UdpConnectionPool;

// Knows the members of every room and picks the sessions an audio frame goes to. UDP thread
// only.
class UdpDatagramDispatcher : public QObject
{
    Q_OBJECT

public:
    UdpDatagramDispatcher(const UdpConnectionPool &udpConnectionPool, QObject *parent);

    // Replaces the whole room map.
    void setUserToRoomRelations(const UserToRoomRelationSet &userToRoomRelations);

    // The sessions that are members of a room the sender talks to and listen to one of those
    // rooms, in the order of the rooms; the sender itself only with voice echo on. Valid
    // until the next call.
    const std::vector<UdpConnection *> &audioFrameRecipients(const UdpConnection &sender);

private:
    // Every session of every member of the rooms, each once, room after room.
    void candidateUdpConnections(const FlatSet<qint64> &roomIds);

    const UdpConnectionPool &m_udpConnectionPool;
    QHash<qint64, FlatSet<qint64>> m_roomIdToUserIds;
    std::vector<UdpConnection *> m_candidates;
    // The candidates already taken, kept between calls for its buckets.
    std::unordered_set<const UdpConnection *> m_taken;
    std::vector<UdpConnection *> m_recipients;
};

} // namespace udp_datagram_processor_impl
