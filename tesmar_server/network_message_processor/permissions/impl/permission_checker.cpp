#include "permissions/impl/permission_checker.h"

#include "attachments/attachment_engine.h"
#include "attachments/create_attachment_for_existing_text_message_permission_watcher.h"
#include "attachments/create_attachment_with_new_text_message_permission_watcher.h"
#include "attachments/download_attachment_permission_watcher.h"
#include "attachments/move_attachment_to_another_text_message_permission_watcher.h"
#include "attachments/rename_or_delete_attachment_permission_watcher.h"
#include "attachments/upload_attachment_permission_watcher.h"
#include "effective_permissions.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "memberships/add_user_to_public_room_permission_watcher.h"
#include "memberships/add_user_to_public_rooms_permission_watcher.h"
#include "memberships/remove_user_from_public_room_permission_watcher.h"
#include "messages/attachment_transfer/append_attachment_chunk_request.h"
#include "messages/attachment_transfer/attachment_checksum_calculation_progress_broadcast.h"
#include "messages/attachment_transfer/attachment_chunk_request.h"
#include "messages/attachment_transfer/attachment_thumbnail_request.h"
#include "messages/attachment_transfer/set_attachment_file_checksum_request.h"
#include "messages/attachment_transfer/set_attachment_thumbnail_request.h"
#include "messages/attachment_transfer/update_attachment_state_request.h"
#include "messages/attachments/attachments_request.h"
#include "messages/attachments/create_attachment_request.h"
#include "messages/attachments/delete_attachment_request.h"
#include "messages/attachments/move_attachment_to_another_text_message_request.h"
#include "messages/attachments/rename_attachment_request.h"
#include "messages/permissions/set_personal_room_permissions_request.h"
#include "messages/permissions/set_specific_room_permissions_request.h"
#include "messages/presence_and_calls/send_nudge_request.h"
#include "messages/presence_and_calls/start_call_request.h"
#include "messages/real_time/typing_state_broadcast.h"
#include "messages/rooms/add_user_to_public_room_request.h"
#include "messages/rooms/add_user_to_public_rooms_request.h"
#include "messages/rooms/clone_public_room_request.h"
#include "messages/rooms/create_private_room_request.h"
#include "messages/rooms/create_public_room_request.h"
#include "messages/rooms/delete_room_request.h"
#include "messages/rooms/remove_user_from_public_room_request.h"
#include "messages/rooms/rename_public_room_request.h"
#include "messages/rooms/set_auto_add_new_users_to_room_request.h"
#include "messages/rooms/set_can_users_self_add_to_room_request.h"
#include "messages/rooms/set_can_users_self_remove_from_room_request.h"
#include "messages/rooms/set_public_room_moderator_request.h"
#include "messages/rooms/set_room_archived_request.h"
#include "messages/rooms/set_room_notifications_muted_request.h"
#include "messages/rooms/set_room_pinned_request.h"
#include "messages/screen_sharing/key_frame_for_screen_sharing_required_request.h"
#include "messages/screen_sharing/notify_screen_sharing_finished_command.h"
#include "messages/screen_sharing/send_screen_video_frame_request.h"
#include "messages/synchronisation/attachment_id_to_last_modified_request.h"
#include "messages/synchronisation/attachment_pages_request.h"
#include "messages/synchronisation/text_message_id_to_last_modified_request.h"
#include "messages/text_message_attributes/set_issue_status_request.h"
#include "messages/text_message_attributes/set_issue_type_request.h"
#include "messages/text_message_attributes/set_meeting_date_time_duration_request.h"
#include "messages/text_message_attributes/set_text_message_priority_request.h"
#include "messages/text_message_attributes/set_text_message_type_request.h"
#include "messages/text_message_attributes/set_text_message_user_reaction_request.h"
#include "messages/text_messages/clear_chat_history_request.h"
#include "messages/text_messages/create_text_message_request.h"
#include "messages/text_messages/delete_text_message_request.h"
#include "messages/text_messages/latest_text_messages_in_room_request.h"
#include "messages/text_messages/set_issue_assignees_request.h"
#include "messages/text_messages/text_message_pages_request.h"
#include "messages/text_messages/text_messages_in_room_request.h"
#include "messages/text_messages/update_text_message_request.h"
#include "messages/user_administration/renew_web_api_access_token_request.h"
#include "messages/user_administration/search_user_request.h"
#include "messages/user_administration/set_user_admin_role_request.h"
#include "messages/user_administration/set_user_password_request.h"
#include "messages/user_administration/set_user_picture_request.h"
#include "messages/user_administration/set_user_profile_fields_request.h"
#include "messages/user_administration/set_user_status_request.h"
#include "messages/user_sessions/user_session_infos_request.h"
#include "rooms/admin_action_permission_watcher.h"
#include "rooms/can_call_permission_watcher.h"
#include "rooms/can_send_nudge_permission_watcher.h"
#include "rooms/clone_public_room_permission_watcher.h"
#include "rooms/create_private_room_permission_watcher.h"
#include "rooms/create_public_room_permission_watcher.h"
#include "rooms/delete_room_permission_watcher.h"
#include "rooms/moderate_public_room_permission_watcher.h"
#include "rooms/read_room_content_permission_watcher.h"
#include "rooms/set_public_room_moderator_permission_watcher.h"
#include "rooms/set_room_pinned_or_archived_or_muted_permission_watcher.h"
#include "rooms/share_screen_permission_watcher.h"
#include "rooms/user_to_room_relation_engine.h"
#include "text_messages/create_text_message_permission_watcher.h"
#include "text_messages/delete_text_message_permission_watcher.h"
#include "text_messages/set_issue_property_permission_watcher.h"
#include "text_messages/text_message_engine.h"
#include "text_messages/update_text_message_permission_watcher.h"
#include "users/can_renew_web_api_access_token_permission_watcher.h"
#include "users/search_user_permission_watcher.h"
#include "users/set_user_admin_role_permission_watcher.h"
#include "users/set_user_password_permission_watcher.h"
#include "users/set_user_status_permission_watcher.h"
#include "users/update_user_profile_permission_watcher.h"
#include "users/user_engine.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>

#include <functional>

using namespace client_server_protocol;

namespace network_message_processor_impl {

namespace {

using Rule =
    std::function<Permission(const PermissionChecker &checker, const NetworkMessage &message)>;

struct Row {
    NetworkMessageType type;
    Rule rule;
};

Permission granted()
{
    return Permission(true, QString());
}

// A rule over the message as its own class.
template <class Message, class Decide> Row row(Decide decide)
{
    return {Message().type(),
            [decide](const PermissionChecker &checker, const NetworkMessage &message) {
                const auto *typed = dynamic_cast<const Message *>(&message);
                if (typed == nullptr)
                    return PermissionChecker::unexpected(message);
                return Permission(decide(checker, *typed));
            }};
}

// Requests that carry no target the check tests; their handlers apply finer rules.
const QList<NetworkMessageType> &alwaysGrantedTypes()
{
    static const QList<NetworkMessageType> types = {
        NetworkMessageType::SetUserSessionSettingsRequest,
        NetworkMessageType::PresenceStatusesRequest,
        NetworkMessageType::UserPicturesChecksumRequest,
        NetworkMessageType::UserPictureRequest,
        NetworkMessageType::CameraSnapshotBroadcast,
        NetworkMessageType::TextMessageSummaryChecksumsRequest,
        NetworkMessageType::AttachmentSummaryChecksumsRequest,
        NetworkMessageType::AttachmentFileInfoRequest,
        NetworkMessageType::UsersToRoomsChartRequest,
        NetworkMessageType::RoomsByRoomIdsRequest,
        NetworkMessageType::UsersByUserIdsRequest,
        NetworkMessageType::TextMessagesRequest,
        NetworkMessageType::UserIntercomSummariesRequest,
        NetworkMessageType::PingScoresRequest,
        NetworkMessageType::PingTimesRequest,
        NetworkMessageType::LogoutRequest,
        NetworkMessageType::TransmitSvcVideoFrameRequest,
        NetworkMessageType::SvcVideoFrameEventConfirmationCommand,
        NetworkMessageType::RemoteUserInputEvent,
        NetworkMessageType::UserThumbnailsRequest,
        NetworkMessageType::IsUserNameAvailableRequest,
        NetworkMessageType::EndCallRequest,
        NetworkMessageType::AcceptCallRequest,
        NetworkMessageType::SetVoIPDeviceTokenRequest,
        NetworkMessageType::SetTextMessagesReadTimestampsRequest,
        NetworkMessageType::SetPushNotificationEncryptionKeyRequest,
        NetworkMessageType::BasicGlobalPermissionsRequest,
        NetworkMessageType::SendInviteRequest,
        NetworkMessageType::AcceptInviteRequest,
        NetworkMessageType::DeclineInviteRequest,
        NetworkMessageType::SetRemoteControlEnabledRequest,
        NetworkMessageType::SetIdleStateRequest,
        NetworkMessageType::SetPresenceStatusRequest,
        NetworkMessageType::SetUserIntercomSummaryRequest,
        NetworkMessageType::DeleteUserSessionRequest,
        NetworkMessageType::BasicPublicRoomPermissionsRequest,
        NetworkMessageType::BasicPrivateRoomPermissionsRequest,
    };
    return types;
}

const QList<NetworkMessageType> &adminOnlyTypes()
{
    static const QList<NetworkMessageType> types = {
        NetworkMessageType::CreateUserRequest,
        NetworkMessageType::SetUserNameRequest,
        NetworkMessageType::ServerHealthRequest,
        NetworkMessageType::SimulateServerCrashRequest,
        NetworkMessageType::SetBasicGlobalPermissionsRequest,
        NetworkMessageType::ServerCrashReportsRequest,
        NetworkMessageType::DeleteServerCrashReportsRequest,
        NetworkMessageType::SetBasicPublicRoomPermissionsRequest,
        NetworkMessageType::SetPersonalGlobalPermissionsRequest,
        NetworkMessageType::ForceUserToChangeItsPasswordRequest,
        NetworkMessageType::SetBasicPrivateRoomPermissionsRequest,
        NetworkMessageType::DirectoryServerOptionsRequest,
        NetworkMessageType::SetDirectoryServerOptionsRequest,
        NetworkMessageType::ServerSslOptionsRequest,
        NetworkMessageType::SetServerSslOptionsRequest,
        NetworkMessageType::PushNotificationOptionsRequest,
        NetworkMessageType::SetPushNotificationOptionsRequest,
        NetworkMessageType::TestPushNotificationRequest,
        NetworkMessageType::SmtpServerOptionsRequest,
        NetworkMessageType::SetSmtpServerOptionsRequest,
        NetworkMessageType::SendTestEmailRequest,
        NetworkMessageType::UserSelfRegistrationOptionsRequest,
        NetworkMessageType::SetUserSelfRegistrationOptionsRequest,
        NetworkMessageType::BroadcastTextMessageRequest,
        NetworkMessageType::ImportUsersRequest,
    };
    return types;
}

Permission readRoomContent(const PermissionChecker &checker, qint64 roomId)
{
    return checker.watch<ReadRoomContentPermissionWatcher>(roomId);
}

Permission moderatePublicRoom(const PermissionChecker &checker, qint64 roomId)
{
    return checker.watch<ModeratePublicRoomPermissionWatcher>(roomId);
}

Permission setRoomFlag(const PermissionChecker &checker, qint64 roomId)
{
    return checker.watch<SetRoomPinnedOrArchivedOrMutedPermissionWatcher>(roomId);
}

// The message the attachment joins: the given one, or with id -1 the requester's newest in the
// room. Only the requester's own fresh message (no text yet, or created within the last 15 s)
// counts as new; any other is an existing message, which only its owner, a moderator or an
// administrator may attach files to.
Permission createAttachment(const PermissionChecker &checker,
                            const CreateAttachmentRequest &request)
{
    constexpr qint64 kFreshTextMessageMillis = 15000;
    TextMessageEngine *textMessages = checker.engine()->textMessageEngine();
    const TextMessage textMessage =
        request.textMessageId() == -1
            ? textMessages->lastTextMessageByUserIdAndRoomId(checker.userId(), request.roomId())
            : textMessages->textMessageById(request.textMessageId());
    if (textMessage.isNull())
        return Permission(false, textMessageNotFoundErrorText(request.textMessageId()));
    const bool isFresh = textMessage.text().isEmpty() ||
                         textMessage.createdUtcMillis() >=
                             QDateTime::currentMSecsSinceEpoch() - kFreshTextMessageMillis;
    if (textMessage.userId() == checker.userId() && isFresh) {
        return checker.watch<CreateAttachmentWithNewTextMessagePermissionWatcher>(
            textMessage.roomId(), textMessage.hasParentTextMessage());
    }
    return checker.watch<CreateAttachmentForExistingTextMessagePermissionWatcher>(
        textMessage.textMessageId());
}

Permission setTextMessageUserReaction(const PermissionChecker &checker,
                                      const SetTextMessageUserReactionRequest &request)
{
    Engine *engine = checker.engine();
    const TextMessage textMessage =
        engine->textMessageEngine()->textMessageById(request.textMessageId());
    if (textMessage.isNull())
        return Permission(false, textMessageNotFoundErrorText(request.textMessageId()));
    if (engine->userToRoomRelationEngine()
            ->userToRoomRelationByUserIdAndRoomId(checker.userId(), textMessage.roomId())
            .isNull()) {
        return Permission(false, QString());
    }
    const RoomPermissions permissions =
        effectiveRoomPermissions(checker.userId(), textMessage.roomId(), engine);
    const PermissionState state = textMessage.hasParentTextMessage()
                                      ? permissions.canReactToTextMessagesWithEmojiInDiscussion()
                                      : permissions.canReactToTextMessagesWithEmojiInMainThread();
    return Permission(state == PermissionState::Granted, QString());
}

// The rows of every type that is not always granted or administrators only.
QList<Row> ruleRows()
{
    using C = const PermissionChecker &;
    return {
        row<AppendAttachmentChunkRequest>(
            [](C checker, const AppendAttachmentChunkRequest &request) {
                return checker.watch<UploadAttachmentPermissionWatcher>(request.attachmentId());
            }),
        row<AttachmentChunkRequest>([](C checker, const AttachmentChunkRequest &request) {
            return checker.watch<DownloadAttachmentPermissionWatcher>(request.attachmentId());
        }),
        row<AttachmentChecksumCalculationProgressBroadcast>(
            [](C checker, const AttachmentChecksumCalculationProgressBroadcast &broadcast) {
                const Attachment attachment =
                    checker.engine()->attachmentEngine()->attachmentById(broadcast.attachmentId());
                if (attachment.isNull())
                    return Permission(false, attachmentNotFoundErrorText(broadcast.attachmentId()));
                return readRoomContent(checker, attachment.roomId());
            }),
        row<TypingStateBroadcast>([](C checker, const TypingStateBroadcast &request) {
            return checker.watch<CreateTextMessagePermissionWatcher>(request.roomId(), false);
        }),
        row<TextMessagePagesRequest>([](C checker, const TextMessagePagesRequest &request) {
            return readRoomContent(checker, request.roomId());
        }),
        row<TextMessageIdToLastModifiedRequest>(
            [](C checker, const TextMessageIdToLastModifiedRequest &request) {
                return readRoomContent(checker, request.roomId());
            }),
        row<AttachmentPagesRequest>([](C checker, const AttachmentPagesRequest &request) {
            return readRoomContent(checker, request.roomId());
        }),
        row<AttachmentIdToLastModifiedRequest>(
            [](C checker, const AttachmentIdToLastModifiedRequest &request) {
                return readRoomContent(checker, request.roomId());
            }),
        row<UpdateAttachmentStateRequest>(
            [](C checker, const UpdateAttachmentStateRequest &request) {
                return checker.watch<UploadAttachmentPermissionWatcher>(request.attachmentId());
            }),
        row<SetUserPasswordRequest>([](C checker, const SetUserPasswordRequest &request) {
            return checker.watch<SetUserPasswordPermissionWatcher>(request.userId());
        }),
        row<AttachmentThumbnailRequest>([](C checker, const AttachmentThumbnailRequest &request) {
            return checker.watch<DownloadAttachmentPermissionWatcher>(request.attachmentId());
        }),
        row<CreateAttachmentRequest>(&createAttachment),
        row<AttachmentsRequest>([](C checker, const AttachmentsRequest &request) {
            return checker.watch<DownloadAttachmentPermissionWatcher>(
                request.attachmentIds().values());
        }),
        row<NotifyScreenSharingFinishedCommand>(
            [](C checker, const NotifyScreenSharingFinishedCommand &command) {
                return readRoomContent(checker, command.roomId());
            }),
        row<SetAttachmentThumbnailRequest>(
            [](C checker, const SetAttachmentThumbnailRequest &request) {
                return checker.watch<UploadAttachmentPermissionWatcher>(request.attachmentId());
            }),
        row<LatestTextMessagesInRoomRequest>(
            [](C checker, const LatestTextMessagesInRoomRequest &request) {
                return readRoomContent(checker, request.roomId());
            }),
        row<SetUserProfileFieldsRequest>([](C checker, const SetUserProfileFieldsRequest &request) {
            return checker.watch<UpdateUserProfilePermissionWatcher>(request.userId());
        }),
        // This watcher takes the requester before the new role.
        row<SetUserAdminRoleRequest>([](C checker, const SetUserAdminRoleRequest &request) {
            return SetUserAdminRolePermissionWatcher(request.userId(), checker.userId(),
                                                     request.isAdmin(), checker.engine(), nullptr)
                .permission();
        }),
        row<SetUserPictureRequest>([](C checker, const SetUserPictureRequest &request) {
            return checker.watch<UpdateUserProfilePermissionWatcher>(request.userId());
        }),
        row<SetUserStatusRequest>([](C checker, const SetUserStatusRequest &request) {
            return checker.watch<SetUserStatusPermissionWatcher>(
                request.userId(), UserStatus::allValues(), request.userStatus());
        }),
        row<CreatePublicRoomRequest>([](C checker, const CreatePublicRoomRequest &) {
            return checker.watch<CreatePublicRoomPermissionWatcher>();
        }),
        row<DeleteRoomRequest>([](C checker, const DeleteRoomRequest &request) {
            return checker.watch<DeleteRoomPermissionWatcher>(request.roomId());
        }),
        row<RenamePublicRoomRequest>([](C checker, const RenamePublicRoomRequest &request) {
            return moderatePublicRoom(checker, request.roomId());
        }),
        row<CreatePrivateRoomRequest>([](C checker, const CreatePrivateRoomRequest &request) {
            return checker.watch<CreatePrivateRoomPermissionWatcher>(request.userId());
        }),
        row<SetRoomArchivedRequest>([](C checker, const SetRoomArchivedRequest &request) {
            return setRoomFlag(checker, request.roomId());
        }),
        row<RenameAttachmentRequest>([](C checker, const RenameAttachmentRequest &request) {
            return checker.watch<RenameOrDeleteAttachmentPermissionWatcher>(request.attachmentId());
        }),
        row<DeleteAttachmentRequest>([](C checker, const DeleteAttachmentRequest &request) {
            return checker.watch<RenameOrDeleteAttachmentPermissionWatcher>(request.attachmentId());
        }),
        row<SetPublicRoomModeratorRequest>(
            [](C checker, const SetPublicRoomModeratorRequest &request) {
                return checker.watch<SetPublicRoomModeratorPermissionWatcher>(
                    request.roomId(), request.targetUserId(), request.isModerator());
            }),
        // The watcher decides a type change too.
        row<UpdateTextMessageRequest>([](C checker, const UpdateTextMessageRequest &request) {
            const TextMessage stored =
                checker.engine()->textMessageEngine()->textMessageById(request.textMessageId());
            if (stored.isNull())
                return Permission(false, textMessageNotFoundErrorText(request.textMessageId()));
            if (stored.textMessageType() == request.textMessageType())
                return checker.watch<UpdateTextMessagePermissionWatcher>(request.textMessageId());
            return checker.watch<UpdateTextMessagePermissionWatcher>(request.textMessageId(),
                                                                     request.textMessageType());
        }),
        // A message without text carries attachments.
        row<CreateTextMessageRequest>([](C checker, const CreateTextMessageRequest &request) {
            const bool isInDiscussion =
                TextMessage::isValidTextMessageId(request.parentTextMessageId());
            if (request.text().isEmpty()) {
                const Permission attachments =
                    checker.watch<CreateAttachmentWithNewTextMessagePermissionWatcher>(
                        request.roomId(), isInDiscussion);
                if (!attachments.isGranted())
                    return attachments;
            }
            return checker.watch<CreateTextMessagePermissionWatcher>(
                request.roomId(), isInDiscussion, request.textMessageType());
        }),
        row<DeleteTextMessageRequest>([](C checker, const DeleteTextMessageRequest &request) {
            return checker.watch<DeleteTextMessagePermissionWatcher>(request.textMessageId());
        }),
        row<SearchUserRequest>([](C checker, const SearchUserRequest &) {
            return checker.watch<SearchUserPermissionWatcher>();
        }),
        row<SetRoomPinnedRequest>([](C checker, const SetRoomPinnedRequest &request) {
            return setRoomFlag(checker, request.roomId());
        }),
        row<StartCallRequest>([](C checker, const StartCallRequest &request) {
            return checker.watch<CanCallPermissionWatcher>(request.roomId());
        }),
        row<AddUserToPublicRoomRequest>([](C checker, const AddUserToPublicRoomRequest &request) {
            return checker.watch<AddUserToPublicRoomPermissionWatcher>(request.userId(),
                                                                       request.roomId());
        }),
        row<RemoveUserFromPublicRoomRequest>(
            [](C checker, const RemoveUserFromPublicRoomRequest &request) {
                return checker.watch<RemoveUserFromPublicRoomPermissionWatcher>(request.userId(),
                                                                                request.roomId());
            }),
        row<SendNudgeRequest>([](C checker, const SendNudgeRequest &request) {
            return checker.watch<CanSendNudgePermissionWatcher>(request.roomId());
        }),
        row<SetRoomNotificationsMutedRequest>(
            [](C checker, const SetRoomNotificationsMutedRequest &request) {
                return setRoomFlag(checker, request.roomId());
            }),
        row<RenewWebApiAccessTokenRequest>(
            [](C checker, const RenewWebApiAccessTokenRequest &request) {
                return checker.watch<CanRenewWebApiAccessTokenPermissionWatcher>(
                    request.targetUserId());
            }),
        row<SendScreenVideoFrameRequest>([](C checker, const SendScreenVideoFrameRequest &request) {
            return checker.watch<ShareScreenPermissionWatcher>(request.roomId());
        }),
        row<SetIssueAssigneesRequest>([](C checker, const SetIssueAssigneesRequest &request) {
            return checker.watch<SetIssuePropertyPermissionWatcher>(request.textMessageId());
        }),
        row<SetAttachmentFileChecksumRequest>(
            [](C checker, const SetAttachmentFileChecksumRequest &request) {
                return checker.watch<UploadAttachmentPermissionWatcher>(request.attachmentId());
            }),
        row<SetTextMessageUserReactionRequest>(&setTextMessageUserReaction),
        row<SetTextMessageTypeRequest>([](C checker, const SetTextMessageTypeRequest &request) {
            return checker.watch<UpdateTextMessagePermissionWatcher>(request.textMessageId(),
                                                                     request.textMessageType());
        }),
        row<SetTextMessagePriorityRequest>(
            [](C checker, const SetTextMessagePriorityRequest &request) {
                return checker.watch<SetIssuePropertyPermissionWatcher>(request.textMessageId());
            }),
        row<SetIssueTypeRequest>([](C checker, const SetIssueTypeRequest &request) {
            return checker.watch<SetIssuePropertyPermissionWatcher>(request.textMessageId());
        }),
        row<SetIssueStatusRequest>([](C checker, const SetIssueStatusRequest &request) {
            return checker.watch<SetIssuePropertyPermissionWatcher>(request.textMessageId());
        }),
        row<SetMeetingDateTimeDurationRequest>(
            [](C checker, const SetMeetingDateTimeDurationRequest &request) {
                return checker.watch<UpdateTextMessagePermissionWatcher>(request.textMessageId());
            }),
        row<UserSessionInfosRequest>([](C checker, const UserSessionInfosRequest &request) {
            const bool isGranted =
                request.userId() == checker.userId() ||
                checker.engine()->userEngine()->userById(checker.userId()).isAdmin();
            return Permission(isGranted, QString());
        }),
        row<SetSpecificRoomPermissionsRequest>(
            [](C checker, const SetSpecificRoomPermissionsRequest &request) {
                return moderatePublicRoom(checker, request.roomId());
            }),
        // The request's m_userId is not a target.
        row<SetPersonalRoomPermissionsRequest>(
            [](C checker, const SetPersonalRoomPermissionsRequest &request) {
                return moderatePublicRoom(checker, request.roomId());
            }),
        row<KeyFrameForScreenSharingRequiredRequest>(
            [](C checker, const KeyFrameForScreenSharingRequiredRequest &request) {
                return readRoomContent(checker, request.roomId());
            }),
        row<ClearChatHistoryRequest>([](C checker, const ClearChatHistoryRequest &request) {
            return checker.watch<DeleteRoomPermissionWatcher>(request.roomId());
        }),
        row<SetAutoAddNewUsersToRoomRequest>(
            [](C checker, const SetAutoAddNewUsersToRoomRequest &request) {
                return moderatePublicRoom(checker, request.roomId());
            }),
        row<SetCanUsersSelfAddToRoomRequest>(
            [](C checker, const SetCanUsersSelfAddToRoomRequest &request) {
                return moderatePublicRoom(checker, request.roomId());
            }),
        row<SetCanUsersSelfRemoveFromRoomRequest>(
            [](C checker, const SetCanUsersSelfRemoveFromRoomRequest &request) {
                return moderatePublicRoom(checker, request.roomId());
            }),
        row<ClonePublicRoomRequest>([](C checker, const ClonePublicRoomRequest &request) {
            return checker.watch<ClonePublicRoomPermissionWatcher>(request.roomIdToBeCloned());
        }),
        row<AddUserToPublicRoomsRequest>([](C checker, const AddUserToPublicRoomsRequest &request) {
            return checker.watch<AddUserToPublicRoomsPermissionWatcher>(request.userId(),
                                                                        request.roomIds().values());
        }),
        row<MoveAttachmentToAnotherTextMessageRequest>(
            [](C checker, const MoveAttachmentToAnotherTextMessageRequest &request) {
                return checker.watch<MoveAttachmentToAnotherTextMessagePermissionWatcher>(
                    request.attachmentIdToBeMoved(), request.textMessageIdToMoveInto());
            }),
        row<TextMessagesInRoomRequest>([](C checker, const TextMessagesInRoomRequest &request) {
            return readRoomContent(checker, request.roomId());
        }),
    };
}

const QHash<qint16, Rule> &rulesByType()
{
    static const QHash<qint16, Rule> rules = [] {
        QHash<qint16, Rule> result;
        for (NetworkMessageType type : alwaysGrantedTypes())
            result.insert(type.value(), [](const PermissionChecker &, const NetworkMessage &) {
                return granted();
            });
        for (NetworkMessageType type : adminOnlyTypes()) {
            result.insert(type.value(),
                          [](const PermissionChecker &checker, const NetworkMessage &) {
                              return checker.watch<AdminActionPermissionWatcher>();
                          });
        }
        for (const Row &row : ruleRows())
            result.insert(row.type.value(), row.rule);
        return result;
    }();
    return rules;
}

} // namespace

PermissionChecker::PermissionChecker(qint64 userId, Engine *engine)
    : m_userId(userId)
    , m_engine(engine)
{
}

Permission PermissionChecker::checkPermission(const NetworkMessage &message) const
{
    const QHash<qint16, Rule> &rules = rulesByType();
    const auto it = rules.constFind(message.type().value());
    if (it == rules.cend())
        return unexpected(message);
    return it.value()(*this, message);
}

Permission PermissionChecker::unexpected(const NetworkMessage &message)
{
    const QString text = QStringLiteral("Unexpected NetworkMessage: ") + message.toString();
    qWarning().noquote() << text;
    return Permission(false, QStringLiteral("PermissionManager: ") + text);
}

} // namespace network_message_processor_impl
