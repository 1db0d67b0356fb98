#pragma once

#include "messages/attachment_transfer/append_attachment_chunk_error.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

class QFile;
class TesmarServer;

// The files of attachments and their thumbnails under the server's attachments directory, each
// at a path made only from the attachment id. One per server, kept by its request processing;
// main thread only.
class AttachmentFileStorage : public QObject
{
    Q_OBJECT

public:
    // A store of the server's attachments directory. From now on it also removes the files of the
    // attachments the server's engine deletes.
    static std::unique_ptr<AttachmentFileStorage> create(TesmarServer *server);

    virtual QString attachmentFilePathName(qint64 attachmentId) const = 0;
    // Removes the file and the thumbnail, then the hash directories left empty. True when
    // neither is left.
    virtual bool deleteAttachmentFile(qint64 attachmentId) = 0;
    // Appends at the current end of the file only, never past fileSize; the chunk that fills
    // the file to fileSize starts the server-side checksum.
    virtual AppendAttachmentChunkError appendAttachmentChunk(qint64 attachmentId,
                                                             qint64 chunkOffset,
                                                             const QByteArray &chunkData,
                                                             qint64 fileSize) = 0;
    // At most length bytes from the offset, fewer at the end of the file.
    virtual bool readAttachmentChunk(qint64 attachmentId, qint64 offset, qint32 length,
                                     QByteArray *data) = 0;
    // Replaces the file.
    virtual bool writeAttachmentFile(qint64 attachmentId, const QByteArray &data) = 0;
    // Copies the content of a non-empty open file; an existing attachment file is kept and
    // the copy fails.
    virtual bool importAttachmentFile(qint64 attachmentId, const std::shared_ptr<QFile> &file) = 0;
    virtual bool writeAttachmentThumbnail(qint64 attachmentId, const QByteArray &data) = 0;
    virtual bool readAttachmentThumbnail(qint64 attachmentId, QByteArray *data) = 0;

protected:
    AttachmentFileStorage() = default;
};
