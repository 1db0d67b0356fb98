#include "udp_datagram_processor.h"

#include "aes_crypt.h"
#include "allocation_meter.h"
#include "impl/udp_datagram_processor_impl.h"
#include "impl/udp_datagram_processor_thread.h"
#include "log_capture.h"
#include "messages/real_time/audio_frame_event.h"
#include "messages/real_time/transmit_audio_frame_command.h"
#include "udp_audio_test_client.h"
#include "util/random_util.h"
#include "values/arg_list.h"
#include "wait_until.h"
#include "wire/args_compression.h"
#include "wire/network_message.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <map>
#include <memory>

using client_server_protocol::ArgsCompression;
using client_server_protocol::AudioFrameEvent;
using client_server_protocol::NetworkMessageType;
using client_server_protocol::TransmitAudioFrameCommand;
using test_support::AllocationMeter;
using test_support::UdpAudioTestClient;
using udp_datagram_processor_impl::UdpDatagramProcessorThread;

namespace {

using Rooms = QList<qint64>;

const QHostAddress ipV4(QStringLiteral("127.0.0.1"));
const QHostAddress ipV6(QStringLiteral("::1"));
const QString unknownHashLine = QStringLiteral("UdpConnection not found by userSessionIdHash");

// Connections made by this program so far: audio channel ids count them.
int g_createdConnections = 0;

struct Peer {
    qint64 userId = 0;
    QByteArray userSessionId;
    QByteArray udpCryptKey;
    qint32 audioChannelId = 0;
    std::unique_ptr<UdpAudioTestClient> client;
};

// A relay on a free port of every address, its sessions and their UDP clients.
class RelayBed
{
public:
    RelayBed()
        : m_processor(new UdpDatagramProcessor(&m_owner))
    {
        QSignalSpy restarted(m_processor, &UdpDatagramProcessor::udpListenerRestarted);
        m_processor->restartUdpListener(0);
        if (restarted.wait(30000) && restarted.constFirst().at(1).toBool())
            m_port = quint16(restarted.constFirst().at(0).toUInt());
    }

    UdpDatagramProcessor *processor() const { return m_processor; }
    quint16 port() const { return m_port; }
    const test_support::LogCapture &log() const { return m_log; }

    // A session with its key, and a client on a free port of the address.
    Peer &addPeer(const QString &name, qint64 userId, const QHostAddress &localAddress = ipV4)
    {
        Peer &peer = m_peers[name];
        peer.userId = userId;
        peer.userSessionId = generateRandomBytes(32);
        peer.udpCryptKey = AesCrypt::generateKey();
        peer.audioChannelId = ++g_createdConnections;
        peer.client = std::make_unique<UdpAudioTestClient>(localAddress);
        peer.client->setUserSession(peer.userSessionId, peer.udpCryptKey);
        m_processor->createUdpConnection(
            userId, peer.userSessionId,
            client_server_protocol::userSessionIdHash(peer.userSessionId));
        m_processor->setUdpCryptKey(peer.userSessionId, peer.udpCryptKey);
        return peer;
    }

    Peer &peer(const QString &name) { return m_peers.at(name); }

    // "talker" (user 1) talks to room 10, "listener" (user 2) listens to it from a known
    // address.
    bool addTalkerAndListener()
    {
        Peer &talker = addPeer("talker", 1);
        Peer &listener = addPeer("listener", 2);
        setMembers({{1, 10}, {2, 10}});
        setSummary(talker, {}, {10});
        setSummary(listener, {10}, {});
        syncOperations();
        return registerAddress(listener);
    }

    void setSummary(const Peer &peer, const Rooms &listen, const Rooms &talk)
    {
        m_processor->setUserIntercomSummary(peer.userSessionId,
                                            UserIntercomSummary(peer.userId, listen, talk, {}, {}));
    }

    void setMembers(const QList<std::pair<qint64, qint64>> &userAndRoomIds)
    {
        QList<UserToRoomRelation> relations;
        for (const auto &[userId, roomId] : userAndRoomIds)
            relations.append(UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
        m_processor->setUserToRoomRelations(UserToRoomRelationSet(relations));
    }

    // Waits until the relay has carried out every operation called so far.
    void syncOperations()
    {
        auto *thread = m_owner.findChild<UdpDatagramProcessorThread *>();
        QMetaObject::invokeMethod(
            thread->udpDatagramProcessorImpl(), [] {}, Qt::BlockingQueuedConnection);
    }

    // Waits until the relay has handled every datagram the client sent so far: it answers a
    // datagram of an unknown session, sent behind them, with a log line.
    bool flush(UdpAudioTestClient &client, const QHostAddress &address = ipV4)
    {
        const int before = int(m_log.texts().count(unknownHashLine));
        client.sendUnknownSession(address, m_port);
        return test_support::waitUntil(
            [&] { return int(m_log.texts().count(unknownHashLine)) > before; });
    }

    // The relay learns the client's address from a datagram that is not an audio frame.
    bool registerAddress(Peer &peer, const QHostAddress &address = ipV4)
    {
        peer.client->sendHello(address, m_port);
        return flush(*peer.client, address);
    }

    // Sends the frame and waits until the relay has handled it.
    bool talk(Peer &talker, const QByteArray &frame, const QHostAddress &address = ipV4)
    {
        talker.client->sendAudioFrame(frame, address, m_port);
        return flush(*talker.client, address);
    }

private:
    test_support::LogCapture m_log;
    QObject m_owner;
    UdpDatagramProcessor *m_processor;
    quint16 m_port = 0;
    std::map<QString, Peer> m_peers;
};

// A message payload with compressed arguments: the mark, the type, the compressed bytes.
QByteArray compressedPayload(NetworkMessageType type, const QByteArray &args)
{
    QByteArray payload(4, Qt::Uninitialized);
    qToLittleEndian(quint16(NetworkMessageType::NetworkMessageWithCompressedArgsDataMark),
                    payload.data());
    qToLittleEndian(quint16(type.value()), payload.data() + 2);
    return payload + ArgsCompression::compress(args);
}

// The frames of the datagrams the client holds, each of which must be an audio event for its
// session; a text "undecodable" for one that is not.
QList<QByteArray> receivedFrames(UdpAudioTestClient &client, qint32 *audioChannelId = nullptr)
{
    QList<QByteArray> frames;
    test_support::waitUntil([&] { return client.socket().hasPendingDatagrams(); }, 200);
    while (client.socket().hasPendingDatagrams()) {
        const std::optional<AudioFrameEvent> event =
            client.audioFrameEvent(client.socket().receiveDatagram().data());
        frames.append(event ? event->serializedAudioFrame() : QByteArray("undecodable"));
        if (event && audioChannelId != nullptr)
            *audioChannelId = event->audioChannelId();
    }
    return frames;
}

} // namespace

class TestUdpDatagramProcessor : public QObject
{
    Q_OBJECT

private slots:
    void threadName()
    {
        QObject owner;
        new UdpDatagramProcessor(&owner);
        const auto *thread = owner.findChild<UdpDatagramProcessorThread *>();
        QVERIFY(thread != nullptr);
        QCOMPARE(thread->objectName(),
                 QStringLiteral("udp_datagram_processor_impl::UdpDatagramProcessorThread"));
        QVERIFY(thread->isRunning());
    }

    // The listener gets one datagram that decrypts with its key and carries its own session id
    // and the talker's frame; it comes from the address the talker reached, or from the
    // system's choice when that address is of the other family.
    void relayedFrame_data()
    {
        QTest::addColumn<QHostAddress>("talkerAddress");
        QTest::addColumn<QHostAddress>("relayAddress");
        QTest::addColumn<QHostAddress>("listenerAddress");
        QTest::addColumn<QHostAddress>("expectedSource");
        const QHostAddress second(QStringLiteral("127.0.0.2"));
        QTest::newRow("IPv4") << ipV4 << second << ipV4 << second;
        QTest::newRow("IPv6") << ipV6 << ipV6 << ipV6 << ipV6;
        QTest::newRow("IPv6 talker, IPv4 listener") << ipV6 << ipV6 << ipV4 << ipV4;
        QTest::newRow("IPv4 talker, IPv6 listener") << ipV4 << second << ipV6 << ipV6;
    }

    void relayedFrame()
    {
        QFETCH(QHostAddress, talkerAddress);
        QFETCH(QHostAddress, relayAddress);
        QFETCH(QHostAddress, listenerAddress);
        QFETCH(QHostAddress, expectedSource);
        RelayBed bed;
        QVERIFY(bed.port() != 0);
        Peer &talker = bed.addPeer("talker", 1, talkerAddress);
        Peer &listener = bed.addPeer("listener", 2, listenerAddress);
        bed.setMembers({{1, 10}, {2, 10}});
        bed.setSummary(talker, {}, {10});
        bed.setSummary(listener, {10}, {});
        bed.syncOperations();
        const QHostAddress listenerRelayAddress =
            listenerAddress.protocol() == QAbstractSocket::IPv6Protocol ? ipV6 : ipV4;
        QVERIFY(bed.registerAddress(listener, listenerRelayAddress));

        const QByteArray frame = QByteArray("opaque \0 frame bytes", 20);
        QVERIFY(bed.talk(talker, frame, relayAddress));
        const QNetworkDatagram datagram = listener.client->takeDatagram();
        QVERIFY(datagram.isValid());
        QVERIFY(
            datagram.senderAddress().isEqual(expectedSource, QHostAddress::ConvertV4MappedToIPv4));
        QCOMPARE(datagram.senderPort(), int(bed.port()));
        const std::optional<AudioFrameEvent> event =
            listener.client->audioFrameEvent(datagram.data());
        QVERIFY(event.has_value());
        QCOMPARE(event->senderUserId(), 1);
        QCOMPARE(event->audioChannelId(), talker.audioChannelId);
        QCOMPARE(event->serializedAudioFrame(), frame);
        QCOMPARE(receivedFrames(*listener.client), QList<QByteArray>());
        QCOMPARE(receivedFrames(*talker.client), QList<QByteArray>());
    }

    // Who gets the frame of user 1, a member of rooms 10 and 20, of the listener's user 2.
    void recipients_data()
    {
        QTest::addColumn<Rooms>("listenerRooms");
        QTest::addColumn<Rooms>("listens");
        QTest::addColumn<Rooms>("talks");
        QTest::addColumn<int>("expected");
        QTest::newRow("member listening") << Rooms{10} << Rooms{10} << Rooms{10} << 1;
        QTest::newRow("member not listening") << Rooms{10} << Rooms{} << Rooms{10} << 0;
        QTest::newRow("member listening elsewhere") << Rooms{10, 30} << Rooms{30} << Rooms{10} << 0;
        QTest::newRow("listening without membership") << Rooms{30} << Rooms{10} << Rooms{10} << 0;
        QTest::newRow("matched through two rooms")
            << Rooms{10, 20} << Rooms{20, 10} << Rooms{10, 20} << 1;
        QTest::newRow("member of one, listening to the other")
            << Rooms{10} << Rooms{20} << Rooms{10, 20} << 1;
        QTest::newRow("talk rooms out of order") << Rooms{10} << Rooms{10} << Rooms{30, 10} << 1;
        QTest::newRow("talking to nobody") << Rooms{10} << Rooms{10} << Rooms{} << 0;
    }

    void recipients()
    {
        QFETCH(Rooms, listenerRooms);
        QFETCH(Rooms, listens);
        QFETCH(Rooms, talks);
        QFETCH(int, expected);
        RelayBed bed;
        Peer &talker = bed.addPeer("talker", 1);
        Peer &listener = bed.addPeer("listener", 2);
        QList<std::pair<qint64, qint64>> members{{1, 10}, {1, 20}};
        for (qint64 roomId : listenerRooms)
            members.append({2, roomId});
        bed.setMembers(members);
        bed.setSummary(talker, {}, talks);
        bed.setSummary(listener, listens, {});
        bed.syncOperations();
        QVERIFY(bed.registerAddress(listener));
        QVERIFY(bed.talk(talker, "frame"));
        QCOMPARE(receivedFrames(*listener.client), QList<QByteArray>(expected, "frame"));
    }

    // A session that talks to and listens to its room hears itself only with voice echo on,
    // once.
    void voiceEcho_data()
    {
        QTest::addColumn<bool>("isVoiceEchoEnabled");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void voiceEcho()
    {
        QFETCH(bool, isVoiceEchoEnabled);
        RelayBed bed;
        Peer &talker = bed.addPeer("talker", 1);
        Peer &listener = bed.addPeer("listener", 2);
        bed.setMembers({{1, 10}, {2, 10}});
        bed.setSummary(talker, {10}, {10});
        bed.setSummary(listener, {10}, {});
        bed.processor()->setVoiceEchoEnabled(talker.userSessionId, isVoiceEchoEnabled);
        bed.syncOperations();
        QVERIFY(bed.registerAddress(talker));
        QVERIFY(bed.registerAddress(listener));
        QVERIFY(bed.talk(talker, "frame"));
        QCOMPARE(receivedFrames(*listener.client), QList<QByteArray>{"frame"});
        QCOMPARE(receivedFrames(*talker.client),
                 QList<QByteArray>(isVoiceEchoEnabled ? 1 : 0, "frame"));
    }

    // Each session of a user is a recipient of its own, the talker's other session included.
    void sessionsOfOneUser()
    {
        RelayBed bed;
        Peer &talker = bed.addPeer("talker", 1);
        Peer &talkerAgain = bed.addPeer("talker's other session", 1);
        Peer &first = bed.addPeer("first", 2);
        Peer &second = bed.addPeer("second", 2, ipV6);
        bed.setMembers({{1, 10}, {2, 10}});
        bed.setSummary(talker, {}, {10});
        for (Peer *peer : {&talkerAgain, &first, &second})
            bed.setSummary(*peer, {10}, {});
        bed.syncOperations();
        QVERIFY(bed.registerAddress(talkerAgain));
        QVERIFY(bed.registerAddress(first));
        QVERIFY(bed.registerAddress(second, ipV6));
        QVERIFY(bed.talk(talker, "frame"));
        for (Peer *peer : {&talkerAgain, &first, &second})
            QCOMPARE(receivedFrames(*peer->client), QList<QByteArray>{"frame"});
    }

    // Nobody hears anything before the first membership set has arrived.
    void noMembershipsYet()
    {
        RelayBed bed;
        Peer &talker = bed.addPeer("talker", 1);
        Peer &listener = bed.addPeer("listener", 2);
        bed.setSummary(talker, {}, {10});
        bed.setSummary(listener, {10}, {});
        bed.syncOperations();
        QVERIFY(bed.registerAddress(listener));
        QVERIFY(bed.talk(talker, "before"));
        bed.setMembers({{1, 10}, {2, 10}});
        bed.syncOperations();
        QVERIFY(bed.talk(talker, "after"));
        QCOMPARE(receivedFrames(*listener.client), QList<QByteArray>{"after"});
    }

    // The hash of a datagram travels in clear: only a datagram that decrypts with the
    // session's key and names its whole id moves the address the session's audio goes to.
    void learnedAddress_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("moves");
        QTest::newRow("garbage after the hash") << 0 << false;
        QTest::newRow("hash alone") << 1 << false;
        QTest::newRow("other key") << 2 << false;
        QTest::newRow("other session id inside") << 3 << false;
        QTest::newRow("no message inside") << 4 << true;
        QTest::newRow("valid") << 5 << true;
    }

    void learnedAddress()
    {
        QFETCH(int, kind);
        QFETCH(bool, moves);
        RelayBed bed;
        QVERIFY(bed.addTalkerAndListener());
        Peer &talker = bed.peer("talker");
        Peer &listener = bed.peer("listener");

        UdpAudioTestClient other(ipV4);
        ArgList outer;
        outer.appendByteArray(client_server_protocol::userSessionIdHash(listener.userSessionId));
        ArgList inner;
        inner.appendByteArray(kind == 3 ? generateRandomBytes(32) : listener.userSessionId);
        if (kind != 4)
            inner.appendByteArray(AudioFrameEvent(0, 0, "hello").toByteArray(false));
        AesCrypt cipher;
        const QByteArray key = kind == 2 ? AesCrypt::generateKey() : listener.udpCryptKey;
        if (kind == 0)
            outer.appendByteArray("garbage that decrypts to nothing useful");
        else if (kind != 1)
            outer.appendByteArray(cipher.encrypt(inner.toByteArray(), key));
        other.send(outer.toByteArray(), ipV4, bed.port());
        QVERIFY(bed.flush(other));

        QVERIFY(bed.talk(talker, "frame"));
        QCOMPARE(receivedFrames(moves ? *listener.client : other), QList<QByteArray>());
        other.setUserSession(listener.userSessionId, listener.udpCryptKey);
        QCOMPARE(receivedFrames(moves ? other : *listener.client), QList<QByteArray>{"frame"});
    }

    // Only an audio frame without compression is read from a datagram: any other payload of
    // the session is dropped before its arguments are inflated or decoded.
    void onlyUncompressedAudioFramesAreRead_data()
    {
        QTest::addColumn<QByteArray>("payload");
        ArgList huge;
        huge.appendByteArray(QByteArray(48 * 1024 * 1024, '\0'));
        QTest::newRow("compressed other type")
            << compressedPayload(NetworkMessageType::HandshakeRequest, huge.toByteArray());
        ArgList frame;
        frame.appendByteArray(QByteArray(4096, 'f'));
        QTest::newRow("compressed audio frame") << compressedPayload(
            NetworkMessageType::TransmitAudioFrameCommand, frame.toByteArray());
        QTest::newRow("other type")
            << AudioFrameEvent(0, 0, QByteArray(4096, 'f')).toByteArray(false);
    }

    void onlyUncompressedAudioFramesAreRead()
    {
        QFETCH(QByteArray, payload);
        if (!AllocationMeter::isAvailable())
            QSKIP("The heap is measured in the address sanitizer build only.");
        RelayBed bed;
        QVERIFY(bed.addTalkerAndListener());
        Peer &talker = bed.peer("talker");
        Peer &listener = bed.peer("listener");

        ArgList inner;
        inner.appendByteArray(talker.userSessionId);
        inner.appendByteArray(payload);
        ArgList outer;
        outer.appendByteArray(client_server_protocol::userSessionIdHash(talker.userSessionId));
        outer.appendByteArray(AesCrypt().encrypt(inner.toByteArray(), talker.udpCryptKey));
        const QByteArray datagram = outer.toByteArray();
        QVERIFY2(datagram.size() <= 65507, qPrintable(QString::number(datagram.size())));
        const int linesBefore = bed.log().count();
        {
            AllocationMeter meter;
            talker.client->send(datagram, ipV4, bed.port());
            QVERIFY(bed.flush(*talker.client));
            QVERIFY2(meter.peakBytes() < 4 * 1024 * 1024,
                     qPrintable(QString::number(meter.peakBytes())));
        }
        // Nothing was decoded: no decoder complained, and the relay names only the flush.
        QCOMPARE(bed.log().texts().mid(linesBefore), QStringList{unknownHashLine});
        QCOMPARE(receivedFrames(*listener.client), QList<QByteArray>());

        // An uncompressed frame still goes through.
        QVERIFY(bed.talk(talker, "frame"));
        QCOMPARE(receivedFrames(*listener.client), QList<QByteArray>{"frame"});
    }

    // Successive connections take the next number of one counter of the process, also after
    // a connection has gone; a recipient that never sent a datagram has no address, and the
    // send to it is reported as a socket error.
    void connectionLifecycle()
    {
        RelayBed bed;
        Peer &talker = bed.addPeer("talker", 1);
        bed.addPeer("gone", 2);
        bed.processor()->deleteUdpConnectionByUserSessionId(bed.peer("gone").userSessionId);
        Peer &listener = bed.addPeer("listener", 3);
        Peer &silent = bed.addPeer("silent", 4);
        QCOMPARE(listener.audioChannelId, talker.audioChannelId + 2);
        bed.processor()->createUdpConnection(
            3, listener.userSessionId,
            client_server_protocol::userSessionIdHash(listener.userSessionId));
        bed.processor()->deleteUdpConnectionByUserSessionId(generateRandomBytes(32));
        bed.setMembers({{1, 10}, {3, 10}, {4, 10}});
        bed.setSummary(talker, {}, {10});
        bed.setSummary(listener, {10}, {});
        bed.setSummary(silent, {10}, {});
        bed.syncOperations();
        QVERIFY(bed.log().contains(
            "This UdpConnectionPool contains UdpConnection with given userSessionId"));
        QVERIFY(bed.log().contains("UdpConnection not found by userSessionId"));
        QVERIFY(bed.registerAddress(listener));

        QVERIFY(bed.talk(talker, "frame"));
        qint32 audioChannelId = 0;
        QCOMPARE(receivedFrames(*listener.client, &audioChannelId), QList<QByteArray>{"frame"});
        QCOMPARE(audioChannelId, talker.audioChannelId);
        QVERIFY(
            bed.log()
                .texts(QtCriticalMsg)
                .contains(QStringLiteral("UdpListener socket error: 7 Unable to send a message")));

        // A deleted session's datagrams name nobody.
        const int unknown = int(bed.log().texts().count(unknownHashLine));
        bed.processor()->deleteUdpConnectionByUserSessionId(talker.userSessionId);
        bed.syncOperations();
        talker.client->sendAudioFrame("frame", ipV4, bed.port());
        talker.client->sendUnknownSession(ipV4, bed.port());
        QVERIFY(test_support::waitUntil(
            [&] { return int(bed.log().texts().count(unknownHashLine)) == unknown + 2; }));
        QCOMPARE(receivedFrames(*listener.client), QList<QByteArray>());
    }

    // The relay's port is its own: a socket asking to share it, which would take the relay's
    // datagrams, is refused. A restart closes the old socket before it binds; a port that
    // another socket holds, shared or not, is logged and reported.
    void restartUdpListener_data()
    {
        QTest::addColumn<bool>("isBlockerShared");
        QTest::newRow("held alone") << false;
        QTest::newRow("held for sharing") << true;
    }

    void restartUdpListener()
    {
        QFETCH(bool, isBlockerShared);
        RelayBed bed;
        QVERIFY(bed.port() != 0);
        QUdpSocket intruder;
        QVERIFY(!intruder.bind(QHostAddress::Any, bed.port(), QAbstractSocket::ShareAddress));
        QUdpSocket blocker;
        QVERIFY(blocker.bind(QHostAddress::Any, 0,
                             isBlockerShared ? QAbstractSocket::ShareAddress
                                             : QAbstractSocket::DontShareAddress));
        QSignalSpy restarted(bed.processor(), &UdpDatagramProcessor::udpListenerRestarted);
        bed.processor()->restartUdpListener(blocker.localPort());
        QVERIFY(restarted.wait(30000));
        QCOMPARE(restarted.takeFirst(), QVariantList({blocker.localPort(), false}));
        QVERIFY(bed.log()
                    .texts(QtCriticalMsg)
                    .contains(QStringLiteral("Failed to bind UDP socket to port: %1")
                                  .arg(blocker.localPort())));

        // The failed bind left the old port closed.
        QUdpSocket reuse;
        QVERIFY(reuse.bind(QHostAddress::Any, bed.port(), QAbstractSocket::DontShareAddress));
        reuse.close();
        bed.processor()->restartUdpListener(bed.port());
        QVERIFY(restarted.wait(30000));
        QCOMPARE(restarted.takeFirst(), QVariantList({bed.port(), true}));
    }
};

QTEST_GUILESS_MAIN(TestUdpDatagramProcessor)
#include "tst_udp_datagram_processor.moc"
