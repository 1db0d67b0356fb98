#include "users/impl/user_engine_impl.h"

#include "dao/attachment_dao.h"
#include "dao/text_message_dao.h"
#include "dao/user_dao.h"
#include "dao/user_session_snapshot_dao.h"
#include "dao/user_to_room_relation_dao.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "events/user_created_engine_event.h"
#include "events/user_deleted_engine_event.h"
#include "events/user_updated_engine_event.h"
#include "impl/attachment_transfer_task_cascade.h"
#include "impl/engine_log.h"
#include "rooms/room_engine.h"
#include "rooms/user_to_room_relation_engine.h"
#include "storage_cache.h"
#include "users/user_picture_engine.h"

#include <QTimer>

#include <algorithm>
#include <iterator>

namespace engine_impl {

namespace {

constexpr int deferredDeletionDelayMillis = 1000;

} // namespace

qint64 UserEngineImpl::generateUserId()
{
    return m_storageCache->userDao()->nextUserId();
}

void UserEngineImpl::createUser(const User &user)
{
    if (!userById(user.userId()).isNull()) {
        logCritical() << "User already exists with userId=" << user.userId();
        return;
    }
    m_storageCache->userDao()->insertOrReplaceUser(user);
    emit engineEvent(UserCreatedEngineEvent(user.userId()));
}

void UserEngineImpl::updateUser(const User &user)
{
    const User oldUser = userById(user.userId());
    if (oldUser.isNull()) {
        logCritical() << userNotFoundErrorText(user.userId());
        return;
    }
    m_storageCache->userDao()->insertOrReplaceUser(user);
    emit engineEvent(UserUpdatedEngineEvent(user, oldUser));
    if (user.status() == UserStatus::DeletionInProgress) {
        const qint64 userId = user.userId();
        QTimer::singleShot(deferredDeletionDelayMillis, this,
                           [this, userId] { deleteUserIfStillDeletionInProgress(userId); });
    }
}

void UserEngineImpl::deleteUserIfStillDeletionInProgress(qint64 userId)
{
    const User user = userById(userId);
    // A user gone in the meantime gets the not-found line of deleteUser.
    if (user.isNull() || user.status() == UserStatus::DeletionInProgress)
        deleteUser(userId);
}

void UserEngineImpl::deleteUser(qint64 userId)
{
    const User user = userById(userId);
    if (user.isNull()) {
        logCritical() << userNotFoundErrorText(userId);
        return;
    }
    ENGINE_LOG_DEBUG() << "Starting to delete a user:" << user.toString();
    const FlatSet<qint64> usersToNotify = userIdsToNotifyAboutUser(userId);
    AttachmentDao *attachments = m_storageCache->attachmentDao();
    const FlatSet<qint64> deletedAttachmentIds = attachments->attachmentIdsByUserId(userId);
    deleteAttachmentTransferTasks(m_engine, deletedAttachmentIds);
    attachments->deleteAttachmentsByUserId(userId);
    m_storageCache->textMessageDao()->deleteTextMessagesByUserId(userId);
    RoomEngine *rooms = m_engine->roomEngine();
    for (qint64 roomId : rooms->roomIdsByUserIdAndRoomType(userId, RoomType::Private))
        rooms->deleteRoom(roomId);
    m_engine->userToRoomRelationEngine()->deleteUserToRoomRelationsByUserId(userId);
    m_engine->userPictureEngine()->deleteUserPicture(userId);
    // The stored sessions refer to the user.
    UserSessionSnapshotDao *snapshots = m_storageCache->userSessionSnapshotDao();
    for (const UserSessionSnapshot &snapshot : snapshots->allUserSessionSnapshots()) {
        if (snapshot.userId() == userId)
            snapshots->deleteUserSessionSnapshotByUserSessionId(snapshot.userSessionId());
    }

    UserDao *users = m_storageCache->userDao();
    users->deleteUserByUserId(userId);
    if (!users->findUserByUserId(userId).isNull()) {
        logCritical() << "Cannot delete user:" << user.toString();
        return;
    }
    ENGINE_LOG_DEBUG() << "User deleted successfully:" << user.toString();
    emit engineEvent(UserDeletedEngineEvent(userId, deletedAttachmentIds, usersToNotify));
}

UserSet UserEngineImpl::allUsers()
{
    return m_storageCache->userDao()->selectAllUsers();
}

User UserEngineImpl::userById(qint64 userId)
{
    return m_storageCache->userDao()->findUserByUserId(userId);
}

User UserEngineImpl::userByName(const QString &userName)
{
    return m_storageCache->userDao()->findUserByUserName(userName);
}

User UserEngineImpl::userByEmailAddress(const QString &emailAddress)
{
    // Users without an address would otherwise match an empty one.
    if (emailAddress.trimmed().isEmpty())
        return User();
    const QString wanted = emailAddress.toLower();
    for (const User &user : allUsers()) {
        if (user.properties().emailAddress().toLower() == wanted)
            return user;
    }
    return User();
}

UserSet UserEngineImpl::usersByUserIds(const FlatSet<qint64> &userIds)
{
    // One lookup per id keeps large sets fast.
    QList<User> users;
    users.reserve(userIds.size());
    for (qint64 userId : userIds) {
        const User user = userById(userId);
        if (!user.isNull())
            users.append(user);
    }
    return UserSet(users);
}

UserSet UserEngineImpl::usersByRoomId(qint64 roomId)
{
    return usersByUserIds(userIdsByRoomId(roomId));
}

FlatSet<qint64> UserEngineImpl::userIdsByRoomId(qint64 roomId)
{
    return m_storageCache->userToRoomRelationDao()
        ->selectUserToRoomRelationsByRoomId(roomId)
        .userIds();
}

FlatSet<qint64> UserEngineImpl::userIdsToNotifyAboutUser(qint64 userId)
{
    const FlatSet<qint64> admins =
        m_storageCache->userDao()->selectUsersByAdminRole(true).userIds();
    const FlatSet<qint64> mutual =
        m_storageCache->userToRoomRelationDao()->userIdsByMutualRooms(userId);
    // Both in ascending order, each id once: one pass merges them, where inserting one by one
    // moves the ids above each one inserted.
    QList<qint64> userIds;
    userIds.reserve(admins.size() + mutual.size());
    std::set_union(admins.begin(), admins.end(), mutual.begin(), mutual.end(),
                   std::back_inserter(userIds));
    return FlatSet<qint64>(userIds);
}

FlatSet<qint64> UserEngineImpl::userIdsToNotifyAboutUserAmong(qint64 userId,
                                                              const FlatSet<qint64> &userIds)
{
    const UserSet admins = m_storageCache->userDao()->selectUsersByAdminRole(true);
    const FlatSet<qint64> mutual =
        m_storageCache->userToRoomRelationDao()->userIdsByMutualRooms(userId);
    QList<qint64> found;
    for (qint64 each : userIds) {
        if (mutual.contains(each) || !admins.userById(each).isNull())
            found.append(each);
    }
    return FlatSet<qint64>(std::move(found));
}

qsizetype UserEngineImpl::userCountToNotifyAboutUserAtMost(qint64 userId)
{
    return m_storageCache->userDao()->selectUsersByAdminRole(true).size() +
           m_storageCache->userToRoomRelationDao()->userIdsByMutualRooms(userId).size();
}

} // namespace engine_impl
