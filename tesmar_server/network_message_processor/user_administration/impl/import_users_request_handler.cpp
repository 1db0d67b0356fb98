#include "user_administration/impl/import_users_request_handler.h"

#include "connections/tcp_connection_finder.h"
#include "engine.h"
#include "handlers/created_user_check.h"
#include "messages/synchronisation/data_sync_required_event.h"
#include "messages/user_administration/import_users_response.h"
#include "records/user.h"
#include "records/user_set.h"
#include "records/user_to_room_relation.h"
#include "rooms/room_engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server/tesmar_server.h"
#include "udp/udp_datagram_processor_handler.h"
#include "users/user_engine.h"
#include "util/random_util.h"

#include <QDateTime>
#include <QSignalBlocker>

using namespace client_server_protocol;

namespace network_message_processor_impl {

namespace {

void joinRoom(Engine *engine, qint64 userId, qint64 roomId, bool asModerator)
{
    const Room room = engine->roomEngine()->roomById(roomId);
    if (room.isNull()) {
        qCritical() << "No such Room:" << roomId;
        return;
    }
    if (asModerator && room.roomType() != RoomType::Public) {
        qCritical() << "Public room expected";
        return;
    }
    UserToRoomRelationProperties properties;
    properties.setIsModerator(asModerator);
    engine->userToRoomRelationEngine()->createUserToRoomRelation(
        UserToRoomRelation(userId, roomId, properties));
}

void importUser(const UserToImport &entry, Engine *engine)
{
    const QString userName = entry.userName().toLower().trimmed();
    if (userName.isEmpty()) {
        qCritical() << "The userName required";
        return;
    }
    UserEngine *users = engine->userEngine();
    if (!users->userByName(userName).isNull()) {
        qCritical().noquote() << "The user" << userName << "already exists. Ignored.";
        return;
    }
    QString password = entry.password().trimmed();
    if (password.isEmpty())
        password = QString::fromLatin1(generateRandomBytes(16).toHex());
    const qint64 userId = users->generateUserId();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const User user(userId, userName, User::calculatePasswordHash(password), entry.status(),
                    entry.isAdmin(), entry.properties(), now, now);
    users->createUser(user);
    // A user the store already had under the id must not get the rooms.
    if (!isCreatedUser(users->userById(userId), user)) {
        qCritical().noquote() << "Cannot create user" << userName;
        return;
    }

    FlatSet<qint64> memberRoomIds = entry.roomIds();
    for (qint64 roomId : entry.moderatedRoomIds()) {
        memberRoomIds.remove(roomId);
        joinRoom(engine, userId, roomId, true);
    }
    for (qint64 roomId : std::as_const(memberRoomIds))
        joinRoom(engine, userId, roomId, false);
}

} // namespace

ImportUsersRequestHandler::ImportUsersRequestHandler(const ImportUsersRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> ImportUsersRequestHandler::handle()
{
    Engine *engine = context()->engine();
    const FlatSet<qint64> previousUserIds = engine->userEngine()->allUsers().userIds();
    doImport(m_request.usersToImport(), engine);
    // The relay saw no membership events while the engine was silent.
    if (UdpDatagramProcessorHandler *relay = context()->udpDatagramProcessorHandler())
        relay->sendUserToRoomRelations();
    TcpConnectionFinder(context())
        .byUserIds(QList<qint64>(previousUserIds.begin(), previousUserIds.end()))
        .sendToClients(DataSyncRequiredEvent(false));
    return std::make_unique<ImportUsersResponse>(m_request.requestId(), ResponseError());
}

void ImportUsersRequestHandler::doImport(const QList<UserToImport> &usersToImport, Engine *engine)
{
    const QSignalBlocker blocker(engine);
    for (const UserToImport &entry : usersToImport)
        importUser(entry, engine);
}

} // namespace network_message_processor_impl
