#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QtGlobal>

class TesmarServer;

namespace attachment_file_storage_impl {

class AttachmentFile;

// The attachment files in use, by attachment id; owns them.
class AttachmentFilePool : public QObject
{
    Q_OBJECT

public:
    AttachmentFilePool(TesmarServer *owner, QObject *parent);
    ~AttachmentFilePool() override;

    // Made and indexed on first use.
    AttachmentFile *attachmentFile(qint64 attachmentId, const QString &filePath);
    // Closes the attachment's file at once and drops its object.
    void closeAttachmentFile(qint64 attachmentId);

public slots:
    void onDeleteFromAttachmentFilePoolRequested(AttachmentFile *attachmentFile);

private:
    TesmarServer *m_owner;
    QMap<qint64, AttachmentFile *> m_attachmentFiles;
};

} // namespace attachment_file_storage_impl
