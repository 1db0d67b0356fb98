/*
 * Builds the table that ties each request changing an attribute of a text message to its handler
 * and to the check that decides whether the requester may make the change. Most checks are
 * permission watchers pointed at the message id in the request. Reactions have a function of their
 * own, which reads the message, the membership and the room permissions from the engine and
 * returns a yes or no with an optional error text.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "effective_permissions.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "rooms/user_to_room_relation_engine.h"
#include "text_message_attributes/impl/set_issue_status_request_handler.h"
#include "text_message_attributes/impl/set_issue_type_request_handler.h"
#include "text_message_attributes/impl/set_meeting_date_time_duration_request_handler.h"
#include "text_message_attributes/impl/set_text_message_priority_request_handler.h"
#include "text_message_attributes/impl/set_text_message_type_request_handler.h"
#include "text_message_attributes/impl/set_text_message_user_reaction_request_handler.h"
#include "text_messages/set_issue_property_permission_watcher.h"
#include "text_messages/text_message_engine.h"
#include "text_messages/update_text_message_permission_watcher.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

namespace {

// A member of the message's room whose room permissions let him react in the main thread, or in
// a discussion for a message with a parent.
Permission setTextMessageUserReaction(const PermissionChecker &checker,
                                      const SetTextMessageUserReactionRequest &request)
{
    Engine *engine = checker.engine();
    const TextMessage textMessage =
        engine->textMessageEngine()->textMessageById(request.textMessageId());
    // Tested first because the steps below need the room id and the parent of a real message.
    if (textMessage.isNull())
        return Permission(false, textMessageNotFoundErrorText(request.textMessageId()));
    // A null relation means that the user is not a member of the room. He is refused here, before
    // the room permissions are worked out, and with an empty text.
    if (engine->userToRoomRelationEngine()
            ->userToRoomRelationByUserIdAndRoomId(checker.userId(), textMessage.roomId())
            .isNull()) {
        return Permission(false, QString());
    }
    const RoomPermissions permissions =
        effectiveRoomPermissions(checker.userId(), textMessage.roomId(), engine);
    // The two permissions do not stand in for each other: with the main thread granted and the
    // discussion not, a reaction to a message without a parent passes and one to a reply is
    // refused.
    const PermissionState state = textMessage.hasParentTextMessage()
                                      ? permissions.canReactToTextMessagesWithEmojiInDiscussion()
                                      : permissions.canReactToTextMessagesWithEmojiInMainThread();
    // Anything but Granted refuses, so a state that is merely not denied is not enough.
    return Permission(state == PermissionState::Granted, QString());
}

} // namespace

// Meeting dates, issue types and statuses, priorities, message types and reactions.
QList<RequestHandlerEntry> textMessageAttributeHandlerEntries()
{
    using SetIssueProperty = SetIssuePropertyPermissionWatcher;
    // The member pointer given to watchTarget names the request field that holds the message to
    // check. Issue type, issue status and priority share one watcher, while the meeting time goes
    // through the one for updating a message.
    return {
        RequestHandlerEntry::session<SetMeetingDateTimeDurationRequest,
                                     SetMeetingDateTimeDurationRequestHandler>(
            watchTarget<UpdateTextMessagePermissionWatcher>(
                &SetMeetingDateTimeDurationRequest::textMessageId)),
        RequestHandlerEntry::session<SetIssueTypeRequest, SetIssueTypeRequestHandler>(
            watchTarget<SetIssueProperty>(&SetIssueTypeRequest::textMessageId)),
        RequestHandlerEntry::session<SetIssueStatusRequest, SetIssueStatusRequestHandler>(
            watchTarget<SetIssueProperty>(&SetIssueStatusRequest::textMessageId)),
        RequestHandlerEntry::session<SetTextMessagePriorityRequest,
                                     SetTextMessagePriorityRequestHandler>(
            watchTarget<SetIssueProperty>(&SetTextMessagePriorityRequest::textMessageId)),
        RequestHandlerEntry::session<SetTextMessageTypeRequest, SetTextMessageTypeRequestHandler>(
            [](const PermissionChecker &checker, const SetTextMessageTypeRequest &request) {
                // Written as a lambda because this check needs two values from the request, the
                // message id and the new type, where watchTarget takes a single field.
                return checker.watch<UpdateTextMessagePermissionWatcher>(request.textMessageId(),
                                                                         request.textMessageType());
            }),
        RequestHandlerEntry::session<SetTextMessageUserReactionRequest,
                                     SetTextMessageUserReactionRequestHandler>(
            &setTextMessageUserReaction),
    };
}

} // namespace network_message_processor_impl
