#pragma once

#include "permission_watcher.h"

#include <QList>

// Adding a user to several public rooms: the first room that may not be added decides.
class AddUserToPublicRoomsPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    AddUserToPublicRoomsPermissionWatcher(qint64 targetUserId, const QList<qint64> &roomIds,
                                          qint64 requesterUserId, Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_targetUserId;
    const QList<qint64> m_roomIds;
};
