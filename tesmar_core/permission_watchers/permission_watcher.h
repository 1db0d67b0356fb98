#pragma once

#include "permission.h"
#include "permissions/room_permissions.h"
#include "records/attachment.h"
#include "records/room.h"
#include "records/text_message.h"
#include "records/user.h"
#include "records/user_to_room_relation.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <optional>

class Engine;
class EngineEvent;

// Decides one action for one requester and keeps the decision current: every engine event
// recomputes it, and changed follows a different result. The engine must outlive the watcher.
class PermissionWatcher : public QObject
{
    Q_OBJECT

public:
    Permission permission() const { return m_permission; }

    // The same watcher under another parent (the caller's when null), already decided.
    virtual PermissionWatcher *clone(QObject *parent) const = 0;
    virtual Permission determinePermission() const;
    // Recomputes on every event; a subclass may narrow that.
    virtual void onEngineEvent(const EngineEvent &engineEvent);

    qint64 requesterUserId() const { return m_requesterUserId; }
    Engine *engine() const { return m_engine; }

    // The checks that the decisions share, open to the static decide functions of the watchers
    // that run them on the watcher they are given.

    // An administrator whose status is Active.
    bool isRequesterActiveAdmin() const;
    bool isActiveAdmin(const User &user) const;
    // False, logged, when the requester is no member of the room.
    bool isRoomModerator(qint64 roomId) const;

    User requester() const;
    User userById(qint64 userId) const;
    Room roomById(qint64 roomId) const;
    UserToRoomRelation membership(qint64 userId, qint64 roomId) const;
    RoomPermissions requesterRoomPermissions(qint64 roomId) const;

    // Requester lookup and active status: the denial that ends the decision, or no value with
    // the requester in *user.
    std::optional<Permission>
    checkActiveRequester(User *user,
                         const QString &statusText = userStatusMustBeActiveText()) const;
    // Membership of the user in the room: the denial that ends the decision, or no value with
    // the membership in *relation.
    std::optional<Permission> checkMembership(qint64 userId, qint64 roomId,
                                              UserToRoomRelation *relation) const;
    std::optional<Permission> checkRequesterMembership(qint64 roomId,
                                                       UserToRoomRelation *relation) const;
    std::optional<Permission> checkRoom(qint64 roomId, Room *room) const;
    // Requester lookup, active status, then room lookup.
    std::optional<Permission> checkActiveRequesterAndRoom(User *user, qint64 roomId,
                                                          Room *room) const;
    std::optional<Permission> checkTextMessage(qint64 textMessageId,
                                               TextMessage *textMessage) const;
    std::optional<Permission> checkAttachment(qint64 attachmentId, Attachment *attachment) const;
    // Attachment lookup, then lookup of its text message.
    std::optional<Permission> checkAttachmentAndTextMessage(qint64 attachmentId,
                                                            Attachment *attachment,
                                                            TextMessage *textMessage) const;

    // Active administrators and the room's moderators granted; a requester who is no member of
    // the room denied as for a missing message, anybody else but the author denied; no value
    // for the author.
    std::optional<Permission> textMessageOwnerDecision(const TextMessage &textMessage) const;

    // The decision of a watcher of another class for the same requester, built for the moment.
    template <typename Watcher, typename... Args> Permission nestedPermission(Args... args) const
    {
        return Watcher(args..., m_requesterUserId, m_engine, nullptr).permission();
    }

signals:
    void changed();

protected:
    // Decides nothing yet: each subclass constructor calls update once its members are set.
    PermissionWatcher(qint64 requesterUserId, Engine *engine, QObject *parent);

    void update();

    static Permission granted() { return Permission(true, QString()); }
    static Permission denied(const QString &explanation = QString())
    {
        return Permission(false, explanation);
    }
    // Granted exactly when the state is Granted.
    static Permission grantedWhen(PermissionState state)
    {
        return Permission(state == PermissionState::Granted, QString());
    }
    static QString userStatusMustBeActiveText();
    static QString notAttachmentOwnerText();

private:
    const qint64 m_requesterUserId;
    Engine *const m_engine;
    Permission m_permission;
};
