#pragma once

#include "attachment_file_storage.h"

namespace attachment_file_storage_impl {

class AttachmentFilePool;

class AttachmentFileStorageImpl : public AttachmentFileStorage
{
    Q_OBJECT

public:
    static AttachmentFileStorageImpl *instance(TesmarServer *owner);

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
    explicit AttachmentFileStorageImpl(TesmarServer *owner);

    QString thumbnailFilePathName(qint64 attachmentId) const;
    bool ensureDirectoryOf(const QString &filePath) const;
    bool writeFile(const QString &path, const QByteArray &data);

    TesmarServer *m_owner;
    AttachmentFilePool *m_attachmentFilePool;
};

} // namespace attachment_file_storage_impl
