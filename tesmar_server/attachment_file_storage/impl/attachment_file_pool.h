#pragma once

#include "impl/attachment_file_needs.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace attachment_file_storage_impl {

class AttachmentFile;

// The attachment files in use, by attachment id; owns them. A child of the store.
class AttachmentFilePool : public QObject
{
    Q_OBJECT

public:
    AttachmentFilePool(const AttachmentFileNeeds &needs, QObject *parent);
    ~AttachmentFilePool() override;

    // Made and indexed on first use.
    AttachmentFile *attachmentFile(qint64 attachmentId, const QString &filePath);
    // Closes the attachment's file at once and drops its object.
    void closeAttachmentFile(qint64 attachmentId);

public slots:
    void onDeleteFromAttachmentFilePoolRequested(AttachmentFile *attachmentFile);

private:
    AttachmentFileNeeds m_needs;
    QMap<qint64, AttachmentFile *> m_attachmentFiles;
};

} // namespace attachment_file_storage_impl
