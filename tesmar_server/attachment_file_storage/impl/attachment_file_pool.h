#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace attachment_file_storage_impl {

class AttachmentFile;
class AttachmentFileStorageImpl;

// The attachment files in use, by attachment id; owns them. A child of the store.
class AttachmentFilePool : public QObject
{
    Q_OBJECT

public:
    explicit AttachmentFilePool(AttachmentFileStorageImpl *storage);
    ~AttachmentFilePool() override;

    // Made and indexed on first use.
    AttachmentFile *attachmentFile(qint64 attachmentId, const QString &filePath);
    // Closes the attachment's file at once and drops its object.
    void closeAttachmentFile(qint64 attachmentId);

public slots:
    void onDeleteFromAttachmentFilePoolRequested(AttachmentFile *attachmentFile);

private:
    AttachmentFileStorageImpl *m_storage;
    QMap<qint64, AttachmentFile *> m_attachmentFiles;
};

} // namespace attachment_file_storage_impl
