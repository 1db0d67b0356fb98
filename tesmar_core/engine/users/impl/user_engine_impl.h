#pragma once

#include "impl/entity_engine_base.h"
#include "users/user_engine.h"

class EngineEvent;

namespace engine_impl {

class UserEngineImpl : public EntityEngineBase<UserEngine>
{
    Q_OBJECT

public:
    using EntityEngineBase::EntityEngineBase;

    qint64 generateUserId() override;
    void createUser(const User &user) override;
    void updateUser(const User &user) override;
    void deleteUser(qint64 userId) override;
    UserSet allUsers() override;
    User userById(qint64 userId) override;
    User userByName(const QString &userName) override;
    User userByEmailAddress(const QString &emailAddress) override;
    UserSet usersByUserIds(const FlatSet<qint64> &userIds) override;
    UserSet usersByRoomId(qint64 roomId) override;
    FlatSet<qint64> userIdsByRoomId(qint64 roomId) override;
    FlatSet<qint64> userIdsToNotifyAboutUser(qint64 userId) override;
    FlatSet<qint64> userIdsToNotifyAboutUserAmong(qint64 userId,
                                                  const FlatSet<qint64> &userIds) override;
    qsizetype userCountToNotifyAboutUserAtMost(qint64 userId) override;

signals:
    void engineEvent(const EngineEvent &engineEvent);

private:
    // The deletion a status of DeletionInProgress asked for, unless the status was changed
    // since.
    void deleteUserIfStillDeletionInProgress(qint64 userId);
};

} // namespace engine_impl
