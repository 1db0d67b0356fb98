#pragma once

#include "permission_watcher.h"

// Sending a file into a room with a new message.
class CreateAttachmentWithNewTextMessagePermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    CreateAttachmentWithNewTextMessagePermissionWatcher(qint64 roomId, bool isInDiscussion,
                                                        qint64 requesterUserId, Engine *engine,
                                                        QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_roomId;
    const bool m_isInDiscussion;
};
