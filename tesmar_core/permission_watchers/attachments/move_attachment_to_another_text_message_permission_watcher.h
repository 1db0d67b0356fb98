#pragma once

#include "permission_watcher.h"

// Moving an attachment to another message: renaming or deleting it and adding a file to the
// other message must both be allowed.
class MoveAttachmentToAnotherTextMessagePermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    MoveAttachmentToAnotherTextMessagePermissionWatcher(qint64 attachmentId, qint64 textMessageId,
                                                        qint64 requesterUserId, Engine *engine,
                                                        QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_attachmentId;
    const qint64 m_textMessageId;
};
