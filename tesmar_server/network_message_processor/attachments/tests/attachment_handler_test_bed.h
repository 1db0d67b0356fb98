#pragma once

#include "dao/room_dao.h"
#include "dao/text_message_dao.h"
#include "dao/user_dao.h"
#include "dao/user_to_room_relation_dao.h"
#include "messages/attachments/attachments_request.h"
#include "messages/attachments/attachments_response.h"
#include "messages/attachments/create_attachment_request.h"
#include "messages/attachments/create_attachment_response.h"
#include "messages/connection/server_error_event.h"
#include "storage_impl.h"
#include "storage_test_support.h"
#include "tests/server_test_bed.h"
#include "values/arg_list.h"
#include "wait_until.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace attachment_handler_test {

using processor_test::kPassword;

inline constexpr qint64 roomId = 10;
inline constexpr qint64 otherRoomId = 20;
// The author's message with text, his message without text, his message in the other room.
inline constexpr qint64 textMessageId = 100;
inline constexpr qint64 emptyTextMessageId = 101;
inline constexpr qint64 otherRoomTextMessageId = 200;

inline QByteArray sha1(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

// The server program over a storage with user 1 "author", user 2 "member" and user 3 "admin"
// (an administrator) in public room 10, user 4 "outsider" in no room, and room 20 of the author
// alone; the author's messages 100 ("message 100") and 101 (no text) in room 10, 200 in room 20.
class AttachmentServer
{
public:
    AttachmentServer()
    {
        const QString databasePath = m_bed.process().databasePath();
        QDir().mkpath(QFileInfo(databasePath).path());
        {
            StorageImpl storage(databasePath);
            const auto addUser = [&](qint64 userId, const QString &name, bool isAdmin) {
                storage.userDao()->insertOrReplaceUser(
                    User(userId, name, User::calculatePasswordHash(kPassword), UserStatus::Active,
                         isAdmin, UserProperties(), 1, 1));
            };
            addUser(1, "author", false);
            addUser(2, "member", false);
            addUser(3, "admin", true);
            addUser(4, "outsider", false);
            for (qint64 room : {roomId, otherRoomId})
                storage.roomDao()->insertOrReplaceRoom(Room(room, RoomType::Public,
                                                            QStringLiteral("room%1").arg(room),
                                                            RoomProperties(), 1, 1));
            for (qint64 userId : {1, 2, 3})
                storage.userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
                    storage_test::testRelation(userId, roomId));
            storage.userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
                storage_test::testRelation(1, otherRoomId));
            TextMessage withoutText = storage_test::testTextMessage(emptyTextMessageId, 1, roomId);
            withoutText.setText(QString());
            storage.textMessageDao()->insertTextMessage(
                storage_test::testTextMessage(textMessageId, 1, roomId));
            storage.textMessageDao()->insertTextMessage(withoutText);
            storage.textMessageDao()->insertTextMessage(
                storage_test::testTextMessage(otherRoomTextMessageId, 1, otherRoomId));
        }
        m_isStarted = m_bed.start();
    }

    bool isStarted() const { return m_isStarted; }
    test_support::ServerProcess &process() { return m_bed.process(); }
    QString attachmentsDir() { return m_bed.process().storageDir() + "/attachments"; }

    // Logged in; null when that fails.
    std::unique_ptr<test_support::NativeTestClient> login(const QString &userName)
    {
        return m_bed.login(userName);
    }

private:
    processor_test::ServerTestBed m_bed;
    bool m_isStarted = false;
};

// Sends the request and waits for the response of its class.
template <class Response>
std::unique_ptr<Response> ask(test_support::NativeTestClient &client,
                              const client_server_protocol::Request &request)
{
    client.send(request);
    return processor_test::take<Response>(client, Response().type());
}

// A response whose class the message registry does not decode, read from its frame; null
// when none comes. Frames of other types before it are dropped.
template <class Response>
std::unique_ptr<Response> takeUndecoded(test_support::NativeTestClient &client)
{
    const client_server_protocol::NetworkMessageType type = Response().type();
    for (;;) {
        const QByteArray payload = client.takePayload();
        if (payload.isNull())
            return nullptr;
        ArgList args;
        if (test_support::NativeTestClient::payloadType(payload) == type &&
            ArgList::fromByteArray(payload.mid(2), &args))
            return std::make_unique<Response>(Response::fromArgs(args));
    }
}

// The text of the ServerErrorEvent that answers a request without a response to carry it.
inline QString deniedByEvent(test_support::NativeTestClient &client,
                             const client_server_protocol::Request &request)
{
    using namespace client_server_protocol;
    client.send(request);
    const auto event = processor_test::take<ServerErrorEvent>(
        client, NetworkMessageType(NetworkMessageType::ServerErrorEvent));
    return event == nullptr ? QStringLiteral("(no event)") : event->explanation();
}

inline Attachment createAttachment(test_support::NativeTestClient &client, qint64 fileSize,
                                   qint64 inTextMessageId = textMessageId,
                                   const QString &fileName = QStringLiteral("report.pdf"))
{
    using namespace client_server_protocol;
    const auto response = ask<CreateAttachmentResponse>(
        client, CreateAttachmentRequest(client.nextRequestId(), inTextMessageId, roomId, fileName,
                                        fileSize));
    return response == nullptr ? Attachment() : response->attachment();
}

// The stored attachment as the client reads it; null when it is gone or the read is refused.
inline Attachment readAttachment(test_support::NativeTestClient &client, qint64 attachmentId)
{
    using namespace client_server_protocol;
    const auto response = ask<AttachmentsResponse>(
        client, AttachmentsRequest(client.nextRequestId(), FlatSet<qint64>({attachmentId})));
    if (response == nullptr || response->attachments().isEmpty())
        return Attachment();
    return *response->attachments().begin();
}

// Waits until the stored attachment reaches the state.
inline bool waitForState(test_support::NativeTestClient &client, qint64 attachmentId,
                         AttachmentState state)
{
    return test_support::waitUntil(
        [&] { return readAttachment(client, attachmentId).attachmentState() == state; });
}

} // namespace attachment_handler_test
