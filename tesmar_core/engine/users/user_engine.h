#pragma once

#include "records/flat_set.h"
#include "records/user.h"
#include "records/user_set.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

// User accounts: the one writer of them, and the user queries.
class UserEngine : public QObject
{
public:
    explicit UserEngine(QObject *parent = nullptr);

    // Never the same id twice; callers take one before building the user to create.
    virtual qint64 generateUserId() = 0;
    // Names and passwords are the caller's to check; the record is stored as it is.
    virtual void createUser(const User &user) = 0;
    // Stored and announced even when unchanged. A user set to DeletionInProgress is deleted a
    // second later if still in that status then.
    virtual void updateUser(const User &user) = 0;
    // With its messages, attachments, their transfer tasks, private rooms, memberships and
    // picture.
    virtual void deleteUser(qint64 userId) = 0;
    virtual UserSet allUsers() = 0;
    virtual User userById(qint64 userId) = 0;
    // The stored user whose user name equals the name exactly, else a null user.
    virtual User userByName(const QString &userName) = 0;
    // The first user by id whose first e-mail address equals the address in any letter case;
    // a blank address finds nobody.
    virtual User userByEmailAddress(const QString &emailAddress) = 0;
    virtual UserSet usersByUserIds(const FlatSet<qint64> &userIds) = 0;
    virtual UserSet usersByRoomId(qint64 roomId) = 0;
    // From the memberships, whether or not the users are stored.
    virtual FlatSet<qint64> userIdsByRoomId(qint64 roomId) = 0;
    // The administrators and everybody who shares a room with the user.
    virtual FlatSet<qint64> userIdsToNotifyAboutUser(qint64 userId) = 0;
    // Of the given users, those that userIdsToNotifyAboutUser holds, each tested alone.
    virtual FlatSet<qint64> userIdsToNotifyAboutUserAmong(qint64 userId,
                                                          const FlatSet<qint64> &userIds) = 0;
    // At least the size of userIdsToNotifyAboutUser: the sizes of the two sets it merges.
    virtual qsizetype userCountToNotifyAboutUserAtMost(qint64 userId) = 0;
};
