#pragma once

#include "dao/room_dao.h"
#include "dao/user_dao.h"
#include "dao/user_to_room_relation_dao.h"
#include "messages/connection/ping_request.h"
#include "tests/in_process_server.h"
#include "tests/recording_push_notification_sender.h"
#include "tests/server_test_context.h"

#include <QList>
#include <QObject>

namespace fan_out_test {

using client_server_protocol::NetworkMessage;
using client_server_protocol::NetworkMessageType;
using server_core_test::RecordingPushNotificationSender;
using server_core_test::SentMessages;
using server_core_test::TestClient;

// A whole server context on a free port with a recording push sender, whose users, rooms and
// memberships are stored without engine events, and clients whose connections are bound to
// sessions made in the pool, as a login would.
class FanOutTestBed
{
public:
    FanOutTestBed()
        : m_pushes(new RecordingPushNotificationSender)
        , m_inProcess(m_pushes)
    {
    }

    TesmarServer &server() { return m_inProcess.server(); }
    Engine *engine() { return m_inProcess.testEngine().engine(); }
    StorageCache *storage() { return m_inProcess.testEngine().storage(); }
    RecordingPushNotificationSender &pushes() { return *m_pushes; }

    void addUser(qint64 userId, const QString &userName, bool isAdmin = false)
    {
        storage()->userDao()->insertOrReplaceUser(
            storage_test::testUser(userId, userName, isAdmin));
    }

    // The room is made when missing.
    void addMember(qint64 userId, qint64 roomId, bool isNotificationsMuted = false)
    {
        if (storage()->roomDao()->findRoomByRoomId(roomId).isNull())
            storage()->roomDao()->insertOrReplaceRoom(
                storage_test::testRoom(roomId, QStringLiteral("room%1").arg(roomId)));
        UserToRoomRelationProperties properties;
        properties.setIsNotificationsMuted(isNotificationsMuted);
        storage()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
            UserToRoomRelation(userId, roomId, properties));
    }

    UserSession *createSession(qint64 userId, ClientType clientType = ClientType::LinuxDesktop,
                               const QString &clientDeviceToken = QString(),
                               const QByteArray &pushNotificationEncryptionKey = QByteArray(),
                               bool isClientSignedByProductionCertificate = false)
    {
        return server().userSessionPool()->createUserSession(
            userId, makeUserSessionId(), clientType, clientDeviceToken, QString(),
            pushNotificationEncryptionKey, isClientSignedByProductionCertificate);
    }

    // A connected client past the handshake, bound to the session when one is given; a null
    // connection when it could not connect.
    TestClient connectClient(UserSession *session = nullptr)
    {
        TestClient result{std::make_unique<test_support::NativeTestClient>(), nullptr};
        QPointer<TcpConnection> created;
        const QMetaObject::Connection watch =
            QObject::connect(server().tcpConnectionPool(), &TcpConnectionPool::connectionCreated,
                             [&created](TcpConnection *connection) { created = connection; });
        // The server makes the connection when the first bytes arrive.
        if (result.client->connectToServer(QHostAddress::LocalHost, m_inProcess.port())) {
            result.client->send(client_server_protocol::PingRequest(1, 0, 0));
            test_support::waitUntil([&created] { return !created.isNull(); });
        }
        QObject::disconnect(watch);
        if (created.isNull())
            return result;
        result.connection = created;
        created->setClientProtocolVersion(test_support::NativeTestClient::protocolVersion);
        if (session != nullptr)
            created->setUserSessionId(session->userSessionId());
        return result;
    }

private:
    RecordingPushNotificationSender *m_pushes;
    InProcessServer m_inProcess;
};

// The messages sent to the client so far, the presence, session info and UDP key announcements
// that sessions and connections cause left out.
inline std::optional<SentMessages> changesSentSoFar(TestClient &client)
{
    std::optional<SentMessages> messages = server_core_test::takeMessagesSentSoFar(client);
    if (messages) {
        std::erase_if(*messages, [](const auto &message) {
            const int type = message->type().value();
            return type == NetworkMessageType::PresenceStatusChangedEvent ||
                   type == NetworkMessageType::UserSessionCreatedEvent ||
                   type == NetworkMessageType::UserSessionInfoUpdatedEvent ||
                   type == NetworkMessageType::UserSessionDeletedEvent ||
                   type == NetworkMessageType::UdpCryptKeyChangedEvent;
        });
    }
    return messages;
}

// The type numbers of the changes sent to the client so far; {-1} when the list could not be
// taken.
inline QList<int> typesSentSoFar(TestClient &client)
{
    const std::optional<SentMessages> messages = changesSentSoFar(client);
    if (!messages)
        return {-1};
    QList<int> types;
    for (const auto &message : *messages)
        types.append(message->type().value());
    return types;
}

} // namespace fan_out_test
