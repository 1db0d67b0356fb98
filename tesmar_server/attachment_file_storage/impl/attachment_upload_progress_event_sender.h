#pragma once

#include <QHash>
#include <QObject>
#include <QtGlobal>

class TesmarServer;

namespace attachment_file_storage_impl {

// Tells the members of an attachment's room how far its upload has come: at most one event
// per attachment in each 500 ms, and the final one at once. One per store.
class AttachmentUploadProgressEventSender : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 throttleMillis = 500;

    AttachmentUploadProgressEventSender(TesmarServer *server, QObject *parent);

    // AttachmentUploadProgressEvent to the newest connection of each session of the room's
    // members.
    static void sendToRoom(TesmarServer *server, qint64 roomId, qint64 attachmentId,
                           qint64 numberOfBytesDone);

    // After every successful append, with the file's new size.
    void onAttachmentChunkAppended(qint64 attachmentId, qint64 numberOfUploadedBytes);
    void sendAttachmentUploadProgressEvent(qint64 attachmentId, qint64 numberOfBytesDone);

private:
    TesmarServer *m_server;
    // When the last event of each attachment went out, UTC milliseconds.
    QHash<qint64, qint64> m_lastEventUtcMillis;
};

} // namespace attachment_file_storage_impl
