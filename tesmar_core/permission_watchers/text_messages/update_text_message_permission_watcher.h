#pragma once

#include "enums/text_message_type.h"
#include "permission_watcher.h"

// Editing a message or changing its type: its author by the room permissions, the room's
// moderators, active administrators.
class UpdateTextMessagePermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    UpdateTextMessagePermissionWatcher(qint64 textMessageId, qint64 requesterUserId, Engine *engine,
                                       QObject *parent);
    // Changing the message to that type.
    UpdateTextMessagePermissionWatcher(qint64 textMessageId, const TextMessageType &textMessageType,
                                       qint64 requesterUserId, Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    UpdateTextMessagePermissionWatcher(qint64 textMessageId, bool isTextMessageTypeChange,
                                       const TextMessageType &textMessageType,
                                       qint64 requesterUserId, Engine *engine, QObject *parent);

    const qint64 m_textMessageId;
    const bool m_isTextMessageTypeChange;
    const TextMessageType m_textMessageType;
};
