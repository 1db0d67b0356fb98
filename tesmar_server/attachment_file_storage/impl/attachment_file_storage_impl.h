/*
 * Declares the disk-backed store behind the AttachmentFileStorage interface. Public calls take an
 * attachment id, which the store turns into a path; chunk calls then pass to the pool and the rest
 * work on the files directly. Helper objects get what they need from the store as one
 * AttachmentFileNeeds value.
 */
#pragma once

#include "attachment_file_storage.h"
#include "impl/attachment_file_needs.h"

namespace attachment_file_storage_impl {

class AttachmentFilePool;
class AttachmentUploadProgressEventSender;

// Owns the pool of open files, the sender of upload progress events and the handler that
// removes the files of deleted attachments.
class AttachmentFileStorageImpl : public AttachmentFileStorage
{
    Q_OBJECT

public:
    // The server is kept as a plain pointer and must outlive the store.
    explicit AttachmentFileStorageImpl(TesmarServer *server);

    TesmarServer *server() const { return m_server; }
    AttachmentUploadProgressEventSender *uploadProgressEventSender() const
    {
        return m_uploadProgressEventSender;
    }
    // For its files and their checksum checks.
    AttachmentFileNeeds fileNeeds() { return {m_server, m_uploadProgressEventSender, this}; }

    QString attachmentFilePathName(qint64 attachmentId) const override;
    bool deleteAttachmentFile(qint64 attachmentId) override;
    AppendAttachmentChunkError appendAttachmentChunk(qint64 attachmentId, qint64 chunkOffset,
                                                     const QByteArray &chunkData,
                                                     qint64 fileSize) override;
    bool readAttachmentChunk(qint64 attachmentId, qint64 offset, qint32 length,
                             QByteArray *data) override;
    bool writeAttachmentFile(qint64 attachmentId, const QByteArray &data) override;
    bool importAttachmentFile(qint64 attachmentId, const std::shared_ptr<QFile> &file) override;
    bool writeAttachmentThumbnail(qint64 attachmentId, const QByteArray &data) override;
    bool readAttachmentThumbnail(qint64 attachmentId, QByteArray *data) override;

private:
    QString thumbnailFilePathName(qint64 attachmentId) const;
    // Makes the parent directories of a file path; writers call it before opening anything.
    bool ensureDirectoryOf(const QString &filePath) const;
    bool writeFile(const QString &path, const QByteArray &data);

    TesmarServer *m_server;
    // Must stay declared before the pool: members are initialized in this order, and the pool's
    // constructor argument already contains this pointer.
    AttachmentUploadProgressEventSender *m_uploadProgressEventSender;
    AttachmentFilePool *m_attachmentFilePool;
};

} // namespace attachment_file_storage_impl
