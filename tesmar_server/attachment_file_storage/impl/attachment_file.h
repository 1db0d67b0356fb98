#pragma once

#include "impl/attachment_file_needs.h"
#include "messages/attachment_transfer/append_attachment_chunk_error.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QtGlobal>

class GreenTimer;

namespace attachment_file_storage_impl {

// One attachment's file, kept open between the chunk operations of a burst; asks to be
// dropped 5000 ms after its last operation.
class AttachmentFile : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 idleTimeoutMillis = 5000;

    AttachmentFile(qint64 attachmentId, const QString &filePath, const AttachmentFileNeeds &needs);
    ~AttachmentFile() override;

    qint64 attachmentId() const { return m_attachmentId; }

    AppendAttachmentChunkError appendChunk(qint64 chunkOffset, const QByteArray &chunkData,
                                           qint64 fileSize);
    bool readChunk(qint64 offset, qint32 length, QByteArray *data);
    void close();

signals:
    void deleteFromAttachmentFilePoolRequested(AttachmentFile *attachmentFile);

private:
    void completeUpload();

    qint64 m_attachmentId;
    AttachmentFileNeeds m_needs;
    QFile m_file;
    GreenTimer *m_idleTimer;
};

} // namespace attachment_file_storage_impl
