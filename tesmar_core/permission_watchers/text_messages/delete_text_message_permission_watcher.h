#pragma once

#include "permission_watcher.h"

// Deleting a message: its author by the room permissions, the room's moderators, active
// administrators.
class DeleteTextMessagePermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    DeleteTextMessagePermissionWatcher(qint64 textMessageId, qint64 requesterUserId, Engine *engine,
                                       QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_textMessageId;
};
