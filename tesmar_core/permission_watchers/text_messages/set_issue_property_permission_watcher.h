#pragma once

#include "permission_watcher.h"

// Changing the properties of an issue: those who may edit it, its author and assignees, and
// members whom the room lets change unrelated issues.
class SetIssuePropertyPermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    SetIssuePropertyPermissionWatcher(qint64 textMessageId, qint64 requesterUserId, Engine *engine,
                                      QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_textMessageId;
};
