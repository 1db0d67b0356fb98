/*
 * Reports upload progress to the clients of an attachment's room, thinned out by time. Each
 * successful append is checked against the attachment's declared size, then either sent or held
 * back according to the time stored for that attachment. Sending looks up the attachment's
 * message, takes the room from it and addresses that room's connections.
 */
#include "impl/attachment_upload_progress_event_sender.h"

#include "attachments/attachment_engine.h"
#include "connections/tcp_connection_finder.h"
#include "engine.h"
#include "messages/attachment_transfer/attachment_upload_progress_event.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"

#include <QDateTime>
#include <QDebug>

namespace attachment_file_storage_impl {

AttachmentUploadProgressEventSender::AttachmentUploadProgressEventSender(TesmarServer *server,
                                                                         QObject *parent)
    : QObject(parent)
    , m_server(server)
{
}

void AttachmentUploadProgressEventSender::sendToRoom(TesmarServer *server, qint64 roomId,
                                                     qint64 attachmentId, qint64 numberOfBytesDone)
{
    TcpConnectionFinder(server).byRoomId(roomId).sendToClients(
        client_server_protocol::AttachmentUploadProgressEvent(attachmentId, numberOfBytesDone));
}

void AttachmentUploadProgressEventSender::onAttachmentChunkAppended(qint64 attachmentId,
                                                                    qint64 numberOfUploadedBytes)
{
    const Attachment attachment =
        m_server->engine()->attachmentEngine()->attachmentById(attachmentId);
    if (attachment.isNull()) {
        qCritical() << "Attachment not found by attachmentId=" << attachmentId;
        return;
    }
    // A size beyond the declared one is logged and not shown to clients.
    if (numberOfUploadedBytes > attachment.fileSize()) {
        qCritical() << "attachment.fileSize() < numberOfUploadedBytes";
        return;
    }
    // The last event skips the throttle, so clients see completion even right after another event.
    // Its entry is no longer needed and is dropped.
    if (numberOfUploadedBytes == attachment.fileSize()) {
        sendAttachmentUploadProgressEvent(attachmentId, numberOfUploadedBytes);
        m_lastEventUtcMillis.remove(attachmentId);
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // An entry means an event went out recently, so this append stays silent.
    if (!m_lastEventUtcMillis.contains(attachmentId)) {
        m_lastEventUtcMillis.insert(attachmentId, now);
        sendAttachmentUploadProgressEvent(attachmentId, numberOfUploadedBytes);
    }
    // Expired entries go only after the check above, for all attachments at once, so abandoned
    // uploads leave nothing behind for long. With an event at 0 ms and no other uploads, an append
    // at 300 is silent, one at 501 is silent but clears the entry, and the next one sends.
    m_lastEventUtcMillis.removeIf(
        [now](const auto &entry) { return entry.value() + throttleMillis < now; });
}

// Sends without regard to the throttle and leaves the stored times alone; that decision belongs to
// the caller.
void AttachmentUploadProgressEventSender::sendAttachmentUploadProgressEvent(
    qint64 attachmentId, qint64 numberOfBytesDone)
{
    Engine *engine = m_server->engine();
    const Attachment attachment = engine->attachmentEngine()->attachmentById(attachmentId);
    if (attachment.isNull()) {
        qCritical() << "Attachment not found by attachmentId=" << attachmentId;
        return;
    }
    const TextMessage textMessage =
        engine->textMessageEngine()->textMessageById(attachment.textMessageId());
    if (textMessage.isNull()) {
        qCritical() << "TextMessage not found by textMessageId=" << attachment.textMessageId();
        return;
    }
    sendToRoom(m_server, textMessage.roomId(), attachmentId, numberOfBytesDone);
}

} // namespace attachment_file_storage_impl
