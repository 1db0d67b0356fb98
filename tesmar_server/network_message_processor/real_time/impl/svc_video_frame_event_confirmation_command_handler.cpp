/*
 * Passes a frame confirmation to the quality manager of the session it arrived on. That session
 * must not be null, and no answer is sent.
 */
#include "real_time/impl/svc_video_frame_event_confirmation_command_handler.h"

#include "sessions/user_session.h"
#include "video/svc_video_quality_manager.h"

using client_server_protocol::SvcVideoFrameEventConfirmationCommand;

namespace network_message_processor_impl {

void SvcVideoFrameEventConfirmationCommandHandler::handle(
    const SvcVideoFrameEventConfirmationCommand &command, TesmarServer *, UserSession *session,
    TcpConnection *)
{
    session->svcVideoQualityManager()->onFrameConfirmation(command);
}

} // namespace network_message_processor_impl
