#include "dispatch/impl/request_handler_registry.h"
#include "svc_video/impl/svc_video_frame_event_confirmation_command_handler.h"
#include "svc_video/impl/transmit_svc_video_frame_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// SVC video frames and their confirmations.
QList<RequestHandlerEntry> svcVideoHandlerEntries()
{
    return {
        RequestHandlerEntry::session<TransmitSvcVideoFrameRequest,
                                     TransmitSvcVideoFrameRequestHandler>(),
        RequestHandlerEntry::inlined(&SvcVideoFrameEventConfirmationCommandHandler::handle),
    };
}

} // namespace network_message_processor_impl
