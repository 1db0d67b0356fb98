#include "text_messages/set_issue_property_permission_watcher.h"

#include "engine_error_texts.h"
#include "text_messages/update_text_message_permission_watcher.h"
#include <algorithm>

SetIssuePropertyPermissionWatcher::SetIssuePropertyPermissionWatcher(qint64 textMessageId,
                                                                     qint64 requesterUserId,
                                                                     Engine *engine,
                                                                     QObject *parent)
    : PermissionWatcher(requesterUserId, engine, parent)
    , m_textMessageId(textMessageId)
{
    update();
}

PermissionWatcher *SetIssuePropertyPermissionWatcher::clone(QObject *parent) const
{
    return new SetIssuePropertyPermissionWatcher(m_textMessageId, requesterUserId(), engine(),
                                                 parent);
}

Permission SetIssuePropertyPermissionWatcher::determinePermission() const
{
    TextMessage textMessage;
    if (std::optional<Permission> denial = checkTextMessage(m_textMessageId, &textMessage))
        return *denial;
    if (requester().isNull())
        return denied(userNotFoundErrorText(requesterUserId()));
    UserToRoomRelation relation;
    if (std::optional<Permission> denial =
            checkMembership(requesterUserId(), textMessage.roomId(), &relation))
        return *denial;
    if (nestedPermission<UpdateTextMessagePermissionWatcher>(m_textMessageId).isGranted())
        return granted();
    if (textMessage.textMessageType() != TextMessageType::Issue)
        return denied(QStringLiteral("Issue expected"));
    if (textMessage.userId() == requesterUserId())
        return granted();
    const QList<qint64> &assignees = textMessage.properties().issueAssignees();
    if (std::binary_search(assignees.cbegin(), assignees.cend(), requesterUserId()))
        return granted();
    return grantedWhen(
        requesterRoomPermissions(textMessage.roomId()).canChangePropertiesOfUnrelatedIssues());
}
