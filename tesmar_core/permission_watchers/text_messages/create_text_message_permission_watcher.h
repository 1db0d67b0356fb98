#pragma once

#include "enums/text_message_type.h"
#include "targeted_permission_watcher.h"

// Writing a message of a type into a room's main thread or a discussion.
class CreateTextMessagePermissionWatcher
    : public TargetedPermissionWatcher<CreateTextMessagePermissionWatcher, qint64, bool,
                                       TextMessageType>
{
    Q_OBJECT

public:
    // A regular message.
    CreateTextMessagePermissionWatcher(qint64 roomId, bool isInDiscussion, qint64 requesterUserId,
                                       Engine *engine, QObject *parent);
    using TargetedPermissionWatcher::TargetedPermissionWatcher;

    static Permission decide(const PermissionWatcher &watcher, qint64 roomId, bool isInDiscussion,
                             const TextMessageType &textMessageType);
};
