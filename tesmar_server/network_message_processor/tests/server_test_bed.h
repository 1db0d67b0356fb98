#pragma once

#include "dao/room_dao.h"
#include "dao/server_property_dao.h"
#include "dao/user_dao.h"
#include "dao/user_to_room_relation_dao.h"
#include "messages/connection/handshake_response.h"
#include "messages/connection/init_connection_request.h"
#include "messages/connection/init_connection_response.h"
#include "messages/connection/login_response.h"
#include "messages/connection/server_error_event.h"
#include "native_test_client.h"
#include "records/room.h"
#include "records/server_property.h"
#include "records/user.h"
#include "records/user_to_room_relation.h"
#include "server_process.h"
#include "storage_impl.h"

#include <QDir>
#include <QHostAddress>
#include <QStringList>

#include <memory>

namespace processor_test {

// Distinctive, so that tests can look for it in the server's output.
inline const QString kPassword = QStringLiteral("Pw-7Vq!Kestrel-90431");

// The next message of the type the client receives, as its class; null on timeout.
template <class Message>
std::unique_ptr<Message> take(test_support::NativeTestClient &client,
                              client_server_protocol::NetworkMessageType type)
{
    return std::unique_ptr<Message>(static_cast<Message *>(client.takeMessage(type).release()));
}

// Sends the request and takes the next response of its class; null on timeout.
template <class Response, class Request>
std::unique_ptr<Response> ask(test_support::NativeTestClient &client, const Request &request)
{
    client.send(request);
    return take<Response>(client, Response().type());
}

// The error text of the answer; "no answer" without one.
template <class Response> QString errorText(const std::unique_ptr<Response> &response)
{
    return response ? response->error().errorText() : QStringLiteral("no answer");
}

// The status of binding the client's connection to the session id; -1 without an answer.
inline client_server_protocol::InitConnectionResponse::Status
bindConnection(test_support::NativeTestClient &client, const QByteArray &userSessionId)
{
    using namespace client_server_protocol;
    client.send(InitConnectionRequest(client.nextRequestId(), userSessionId));
    const auto response =
        take<InitConnectionResponse>(client, NetworkMessageType::InitConnectionResponse);
    return response ? response->status() : InitConnectionResponse::Status(-1);
}

// The server program as a child process over a storage directory that the test fills before
// it starts: users (all with kPassword), rooms and memberships.
class ServerTestBed
{
public:
    ServerTestBed()
        : m_process(QStringLiteral(TESMAR_SERVER_APP_PATH))
    {
    }

    void addUser(qint64 userId, const QString &userName, bool isAdmin = false,
                 UserStatus status = UserStatus::Active,
                 const UserProperties &properties = UserProperties())
    {
        storage()->userDao()->insertOrReplaceUser(User(userId, userName,
                                                       User::calculatePasswordHash(kPassword),
                                                       status, isAdmin, properties, 1, 1));
    }

    void addRoom(qint64 roomId, RoomType roomType = RoomType::Public)
    {
        storage()->roomDao()->insertOrReplaceRoom(
            Room(roomId, roomType, QStringLiteral("room%1").arg(roomId), RoomProperties(), 1, 1));
    }

    void addMember(qint64 userId, qint64 roomId, bool isModerator = false)
    {
        UserToRoomRelationProperties properties;
        properties.setIsModerator(isModerator);
        storage()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
            UserToRoomRelation(userId, roomId, properties));
    }

    void addServerProperty(const ServerProperty &serverProperty)
    {
        storage()->serverPropertyDao()->insertOrReplaceServerProperty(serverProperty);
    }

    // The stored data is written first. False when the server does not listen.
    bool start(const QStringList &arguments = QStringList(),
               const QProcessEnvironment &variables = QProcessEnvironment())
    {
        m_storage.reset();
        m_process.start(arguments, variables);
        m_port = m_process.waitForPort();
        return m_port != 0;
    }

    quint16 port() const { return m_port; }
    test_support::ServerProcess &process() { return m_process; }

    // Connected, after a handshake when asked; null when either fails. A local address (another
    // loopback address, 127.0.0.2 for instance) makes the connection come from there.
    std::unique_ptr<test_support::NativeTestClient>
    connect(bool isHandshakeDone = true, const QHostAddress &localAddress = QHostAddress())
    {
        auto client = std::make_unique<test_support::NativeTestClient>();
        if (!localAddress.isNull() && !client->socket().bind(localAddress))
            return nullptr;
        if (!client->connectToServer(QHostAddress::LocalHost, m_port))
            return nullptr;
        if (isHandshakeDone) {
            const auto response = client->handshake();
            if (response == nullptr ||
                response->error().errorCode() != client_server_protocol::ResponseErrorCode::NoError)
                return nullptr;
        }
        return client;
    }

    // Connected and logged in with kPassword; null unless the login succeeds.
    std::unique_ptr<test_support::NativeTestClient>
    login(const QString &userName, ClientType clientType = ClientType::LinuxDesktop,
          const QString &deviceToken = QString(), QByteArray *userSessionId = nullptr)
    {
        std::unique_ptr<test_support::NativeTestClient> client = connect();
        if (client == nullptr)
            return nullptr;
        const auto response = client->login(userName, kPassword, clientType, deviceToken);
        if (response == nullptr || response->status() != LoginResponseStatus::Success)
            return nullptr;
        if (userSessionId != nullptr)
            *userSessionId = response->userSessionId();
        return client;
    }

    // The error text of the answer to the request: its response's or that of a
    // ServerErrorEvent; other messages are passed over. "no answer" when none comes.
    static QString answerErrorText(test_support::NativeTestClient &client, qint32 requestId)
    {
        while (const std::unique_ptr<client_server_protocol::NetworkMessage> message =
                   client.takeMessage()) {
            if (const auto *event =
                    dynamic_cast<const client_server_protocol::ServerErrorEvent *>(message.get()))
                return event->explanation();
            const auto *response =
                dynamic_cast<const client_server_protocol::Response *>(message.get());
            if (response != nullptr && response->requestId() == requestId)
                return response->error().errorText();
        }
        return QStringLiteral("no answer");
    }

    // The stored data, to fill before the server starts or to read after it has stopped.
    StorageImpl *storage()
    {
        if (m_storage == nullptr)
            m_storage = std::make_unique<StorageImpl>(m_process.databasePath());
        return m_storage.get();
    }

private:
    test_support::ServerProcess m_process;
    std::unique_ptr<StorageImpl> m_storage;
    quint16 m_port = 0;
};

} // namespace processor_test
