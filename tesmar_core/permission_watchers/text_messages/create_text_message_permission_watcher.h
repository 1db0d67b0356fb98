#pragma once

#include "enums/text_message_type.h"
#include "permission_watcher.h"

// Writing a message of a type into a room's main thread or a discussion.
class CreateTextMessagePermissionWatcher : public PermissionWatcher
{
    Q_OBJECT

public:
    CreateTextMessagePermissionWatcher(qint64 roomId, bool isInDiscussion, qint64 requesterUserId,
                                       Engine *engine, QObject *parent);
    CreateTextMessagePermissionWatcher(qint64 roomId, bool isInDiscussion,
                                       const TextMessageType &textMessageType,
                                       qint64 requesterUserId, Engine *engine, QObject *parent);

    PermissionWatcher *clone(QObject *parent) const override;
    Permission determinePermission() const override;

private:
    const qint64 m_roomId;
    const bool m_isInDiscussion;
    const TextMessageType m_textMessageType;
};
