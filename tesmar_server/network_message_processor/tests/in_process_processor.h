#pragma once

#include "dao/attachment_dao.h"
#include "dao/room_dao.h"
#include "dao/text_message_dao.h"
#include "dao/user_dao.h"
#include "dao/user_to_room_relation_dao.h"
#include "engine_test_support.h"
#include "messages/connection/handshake_response.h"
#include "messages/connection/login_response.h"
#include "native_test_client.h"
#include "network_message_processor.h"
#include "records/room.h"
#include "records/user.h"
#include "records/user_to_room_relation.h"
#include "server/tesmar_server.h"
#include "server/tesmar_server_config.h"
#include "sessions/user_session_pool.h"
#include "storage_cache.h"
#include "storage_test_support.h"
#include "tcp_connection.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>

#include <memory>

namespace processor_test {

// A server context over a test engine with its request processing, on a free loopback port in
// the test's own process, for tests that look at the sessions or connections behind the clients.
class InProcessProcessor
{
public:
    static inline const QString password = QStringLiteral("Pw-3Rk!Heron-55217");

    InProcessProcessor()
        : m_server(TesmarServerConfig(
                       HostPort(QStringLiteral("127.0.0.1"), 0), false,
                       QFileInfo(m_testEngine.path()).dir().filePath(QStringLiteral("attachments")),
                       1800, 604800),
                   m_testEngine.engine(), nullptr)
        , m_processor(&m_server, nullptr)
    {
        QObject::connect(&m_server, &TesmarServer::networkMessage, &m_processor,
                         &NetworkMessageProcessor::onNetworkMessage);
        m_server.restartTcpUdpListeners();
    }

    TesmarServer &server() { return m_server; }

    void addUser(qint64 userId, const QString &userName)
    {
        storage()->userDao()->insertOrReplaceUser(
            User(userId, userName, User::calculatePasswordHash(password), UserStatus::Active, false,
                 UserProperties(), 1, 1));
    }

    void addRoom(qint64 roomId, const QList<qint64> &memberUserIds)
    {
        storage()->roomDao()->insertOrReplaceRoom(Room(roomId, RoomType::Public,
                                                       QStringLiteral("room%1").arg(roomId),
                                                       RoomProperties(), 1, 1));
        for (qint64 userId : memberUserIds) {
            storage()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
                UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
        }
    }

    // With a message of the user's to carry it.
    void addAttachment(qint64 attachmentId, qint64 userId, qint64 roomId)
    {
        storage()->textMessageDao()->insertTextMessage(
            storage_test::testTextMessage(attachmentId, userId, roomId));
        storage()->attachmentDao()->insertAttachment(
            storage_test::testAttachment(attachmentId, attachmentId, roomId));
    }

    // Shaken hands and logged in with the password; null unless the login succeeds.
    std::unique_ptr<test_support::NativeTestClient> login(const QString &userName,
                                                          QByteArray *userSessionId)
    {
        auto client = std::make_unique<test_support::NativeTestClient>();
        if (!client->connectToServer(QHostAddress::LocalHost,
                                     m_server.listeningHostPort().port()) ||
            client->handshake() == nullptr) {
            return nullptr;
        }
        const auto response = client->login(userName, password);
        if (response == nullptr || response->status() != LoginResponseStatus::Success)
            return nullptr;
        *userSessionId = response->userSessionId();
        return client;
    }

    UserSession *session(const QByteArray &userSessionId)
    {
        return server().userSessionPool()->userSessionById(userSessionId);
    }

private:
    StorageCache *storage() { return m_testEngine.storage(); }

    engine_test::TestEngine m_testEngine;
    TesmarServer m_server;
    NetworkMessageProcessor m_processor;
};

} // namespace processor_test
