/*
 * Turns the rooms a sender streams to into the sessions that should hear it. The room map, set
 * beforehand, gives the users of each room, the pool gives each user's sessions, and a filter
 * keeps those listening to one of the same rooms. The lists are members reused from call to call.
 */
#include "impl/udp_datagram_dispatcher.h"

#include "impl/udp_connection.h"
#include "impl/udp_connection_pool.h"

#include <algorithm>

namespace udp_datagram_processor_impl {

UdpDatagramDispatcher::UdpDatagramDispatcher(const UdpConnectionPool &udpConnectionPool,
                                             QObject *parent)
    : QObject(parent)
    , m_udpConnectionPool(udpConnectionPool)
{
}

void UdpDatagramDispatcher::setUserToRoomRelations(const UserToRoomRelationSet &userToRoomRelations)
{
    const QMap<qint64, FlatSet<qint64>> map = userToRoomRelations.roomIdToUserIdsMap();
    QHash<qint64, FlatSet<qint64>> roomIdToUserIds;
    roomIdToUserIds.reserve(map.size());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        roomIdToUserIds.insert(it.key(), it.value());
    // The new map is built aside and replaces the old one whole, so a room absent from the new
    // relations is gone.
    m_roomIdToUserIds.swap(roomIdToUserIds);
}

void UdpDatagramDispatcher::candidateUdpConnections(const FlatSet<qint64> &roomIds)
{
    m_candidates.clear();
    m_taken.clear();
    for (qint64 roomId : roomIds) {
        const auto room = m_roomIdToUserIds.constFind(roomId);
        if (room == m_roomIdToUserIds.cend())
            continue;
        for (qint64 userId : room.value()) {
            auto [it, end] = m_udpConnectionPool.udpConnectionsByUserId(userId);
            for (; it != end; ++it) {
                UdpConnection *connection = it.value();
                // If rooms 10 and 20 both list user 2, that user's session is appended for room
                // 10, and for room 20 insert returns false.
                if (m_taken.insert(connection).second)
                    m_candidates.push_back(connection);
            }
        }
    }
}

const std::vector<UdpConnection *> &
UdpDatagramDispatcher::audioFrameRecipients(const UdpConnection &sender)
{
    m_recipients.clear();
    const FlatSet<qint64> &streamRoomIds = sender.peersToStreamAudioTo();
    candidateUdpConnections(streamRoomIds);
    for (UdpConnection *candidate : m_candidates) {
        const QList<qint64> &listenRoomIds = candidate->peersToReceiveAudioFrom();
        // The matching room need not be the one that made the session a candidate: with a stream
        // to 10 and 20, a member of 10 alone who listens to 20 still gets the frame.
        const bool listens = std::any_of(listenRoomIds.cbegin(), listenRoomIds.cend(),
                                         [&](qint64 id) { return streamRoomIds.contains(id); });
        if (!listens || (candidate == &sender && !sender.isVoiceEchoEnabled()))
            continue;
        m_recipients.push_back(candidate);
    }
    return m_recipients;
}

} // namespace udp_datagram_processor_impl
