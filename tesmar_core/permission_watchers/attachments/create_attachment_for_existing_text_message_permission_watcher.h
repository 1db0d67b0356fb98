#pragma once

#include "permission_watcher.h"

// Adding a file to a message: its author where he may edit it and attach files, the room's
// moderators, active administrators.
class CreateAttachmentForExistingTextMessagePermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    CreateAttachmentForExistingTextMessagePermissionWatcher(qint64 textMessageId,
                                                            qint64 requesterUserId, Engine *engine,
                                                            QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_textMessageId;
};
