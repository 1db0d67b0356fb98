/*
 * Provides the fixture shared by the attachment tests: a real server on loopback over a temporary
 * engine, filled with a few users, a room and a message. Tests create attachments under that
 * message, drive the store directly or through a connected client, and read results back from the
 * engine or the disk. The constructor does the whole setup, so a test only has to declare a bed.
 * Each bed has its own engine and attachments directory, which keeps tests apart.
 */
#pragma once

#include "attachment_file_storage.h"
#include "attachments/attachment_engine.h"
#include "dao/room_dao.h"
#include "dao/user_dao.h"
#include "engine_test_support.h"
#include "messages/connection/ping_request.h"
#include "native_test_client.h"
#include "options/self_signed_ssl_certificate_options.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "ssl_certificate_util.h"
#include "storage_test_support.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "text_messages/text_message_engine.h"
#include "wait_until.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>

#include <memory>

namespace attachment_test {

// A stored self-signed identity, made once per test program, spares each server the key.
inline Engine *withStoredIdentity(Engine *engine)
{
    // A static local is built on the first call and shared by later beds.
    static const SslCertificate identity = createSelfSignedSslCertificate();
    engine->serverPropertyEngine()->setSelfSignedSslCertificateOptions(
        SelfSignedSslCertificateOptions(identity.certificate().toPem(),
                                        identity.privateKey().toPem()));
    return engine;
}

// A server context listening on a free loopback port, with its attachment store, over a test
// engine: users 1 to 3, room 10 of users 1 and 2, and text message 100 of user 1 in it.
class AttachmentTestBed
{
public:
    static constexpr qint64 roomId = 10;
    static constexpr qint64 textMessageId = 100;

    // The engine is already built when the server's arguments are evaluated, so the attachments
    // directory can sit next to its storage and the identity is stored before the server's
    // constructor runs. Port 0 lets the system choose a free port, which connectUser reads back
    // from listeningHostPort().
    AttachmentTestBed()
        : m_server(TesmarServerConfig(
                       HostPort(QStringLiteral("127.0.0.1"), 0), false,
                       QFileInfo(m_testEngine.path()).dir().filePath(QStringLiteral("attachments")),
                       1800, 604800),
                   withStoredIdentity(m_testEngine.engine()), nullptr)
    {
        m_server.restartTcpUdpListeners();
        StorageCache *storage = m_testEngine.storage();
        // Users and room come first, since the relations and the message below refer to them. User
        // 3 joins no room and can stand for an outsider.
        for (qint64 userId = 1; userId <= 3; ++userId)
            storage->userDao()->insertOrReplaceUser(
                storage_test::testUser(userId, QStringLiteral("user%1").arg(userId)));
        storage->roomDao()->insertOrReplaceRoom(storage_test::testRoom(roomId, "room"));
        for (qint64 userId : {1, 2})
            engine()->userToRoomRelationEngine()->createUserToRoomRelation(
                storage_test::testRelation(userId, roomId));
        engine()->textMessageEngine()->createTextMessage(
            storage_test::testTextMessage(textMessageId, 1, roomId));
        m_storage = AttachmentFileStorage::create(&server());
    }

    TesmarServer &server() { return m_server; }
    Engine *engine() { return m_testEngine.engine(); }
    AttachmentEngine *attachments() { return engine()->attachmentEngine(); }
    AttachmentFileStorage *storage() { return m_storage.get(); }
    QString attachmentsDir() { return server().config().attachmentsDir(); }

    // A new attachment of message 100 in state UploadFromClientToServerInProgress that
    // declares the checksum.
    Attachment createAttachment(qint64 fileSize, const QByteArray &fileChecksum = QByteArray())
    {
        // Creation takes only the message, name and size, so state and checksum are set by a
        // second step that copies the remaining fields unchanged.
        const Attachment created =
            attachments()->createAttachment(textMessageId, QStringLiteral("file.bin"), fileSize);
        attachments()->updateAttachment(
            Attachment(created.attachmentId(), created.textMessageId(), created.roomId(),
                       AttachmentState::UploadFromClientToServerInProgress, created.fileName(),
                       fileSize, fileChecksum, created.properties(), created.createdUtcMillis(),
                       created.lastModifiedUtcMillis()));
        // Read again, because the object returned by creation lacks the new state and checksum.
        return attachments()->attachmentById(created.attachmentId());
    }

    // Asks the engine each time, so the answer reflects changes made since the attachment was
    // created.
    AttachmentState stateOf(qint64 attachmentId)
    {
        return attachments()->attachmentById(attachmentId).attachmentState();
    }

    // A client whose connection speaks for a new session of the user, handshake taken as
    // done.
    std::unique_ptr<test_support::NativeTestClient> connectUser(qint64 userId)
    {
        auto client = std::make_unique<test_support::NativeTestClient>();
        // QPointer turns null if the connection is destroyed, so it cannot dangle while the code
        // waits.
        QPointer<TcpConnection> connection;
        // Connected before the client dials, so that the new connection's signal cannot be missed.
        QMetaObject::Connection created =
            QObject::connect(server().tcpConnectionPool(), &TcpConnectionPool::connectionCreated,
                             [&](TcpConnection *made) { connection = made; });
        const bool isConnected =
            client->connectToServer(QHostAddress::LocalHost, m_server.listeningHostPort().port());
        if (isConnected)
            client->send(client_server_protocol::PingRequest(1, 0, 0));
        const bool isCreated =
            isConnected && test_support::waitUntil([&] { return !connection.isNull(); });
        // The lambda refers to a local variable and must not stay connected after this function
        // returns. Disconnecting before the check covers the failure path too.
        QObject::disconnect(created);
        // A null result means that no connection came about; tests should check it before use.
        if (!isCreated)
            return nullptr;
        UserSession *session = server().userSessionPool()->createUserSession(
            userId, makeUserSessionId(), ClientType::Windows, QString(), QString(), QByteArray(),
            false);
        // These two values are what ties the connection to the session, in place of a login
        // exchange.
        connection->setClientProtocolVersion(test_support::NativeTestClient::protocolVersion);
        connection->setUserSessionId(session->userSessionId());
        return client;
    }

private:
    // The order matters: the server uses the engine and the store uses the server, so they are
    // built in this order and destroyed in reverse.
    engine_test::TestEngine m_testEngine;
    TesmarServer m_server;
    std::unique_ptr<AttachmentFileStorage> m_storage;
};

// Gives the 20 raw bytes, not hex text; callers convert where they need digits.
inline QByteArray sha1(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker text keeps a missing file apart from an empty one, which would otherwise both
    // compare equal to an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

} // namespace attachment_test
