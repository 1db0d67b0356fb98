#pragma once

#include "enums/text_message_type.h"
#include "targeted_permission_watcher.h"

// Editing a message or changing its type: its author by the room permissions, the room's
// moderators, active administrators.
class UpdateTextMessagePermissionWatcher
    : public TargetedPermissionWatcher<UpdateTextMessagePermissionWatcher, qint64, bool,
                                       TextMessageType>
{
    Q_OBJECT

public:
    UpdateTextMessagePermissionWatcher(qint64 textMessageId, qint64 requesterUserId, Engine *engine,
                                       QObject *parent);
    // Changing the message to that type.
    UpdateTextMessagePermissionWatcher(qint64 textMessageId, const TextMessageType &textMessageType,
                                       qint64 requesterUserId, Engine *engine, QObject *parent);

    static Permission decide(const PermissionWatcher &watcher, qint64 textMessageId,
                             bool isTextMessageTypeChange, const TextMessageType &textMessageType);

private:
    friend TargetedPermissionWatcher;

    UpdateTextMessagePermissionWatcher(qint64 textMessageId, bool isTextMessageTypeChange,
                                       const TextMessageType &textMessageType,
                                       qint64 requesterUserId, Engine *engine, QObject *parent);
};
