/*
 * Passes a client's checksum progress on to the connections of the attachment's room, which it
 * finds through the attachment id in the message.
 */
#include "attachment_transfer/impl/attachment_checksum_calculation_progress_broadcast_handler.h"

#include "attachments/attachment_engine.h"
#include "connections/tcp_connection_finder.h"
#include "engine.h"
#include "server/tesmar_server.h"

#include <QDebug>

namespace network_message_processor_impl {

void AttachmentChecksumCalculationProgressBroadcastHandler::handle(
    const client_server_protocol::AttachmentChecksumCalculationProgressBroadcast &message,
    TesmarServer *context, UserSession *, TcpConnection *)
{
    const Attachment attachment =
        context->engine()->attachmentEngine()->attachmentById(message.attachmentId());
    // Without an attachment there is no room to send to. A broadcast has no response, so the
    // failure is only logged.
    if (attachment.isNull()) {
        qCritical().noquote() << QStringLiteral("Attachment not fount by attachmentId=") +
                                     QString::number(message.attachmentId());
        return;
    }
    // The message is relayed as it came.
    TcpConnectionFinder(context).byRoomId(attachment.roomId()).sendToClients(message);
}

} // namespace network_message_processor_impl
