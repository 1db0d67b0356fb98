#pragma once

#include "impl/attachment_file_needs.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace attachment_file_storage_impl {

// Verifies a completed upload: the SHA-1 of the stored file against the checksum the client
// declared decides between ready for download and mismatch. Hashing progress goes to the room.
// Deletes itself when the hash is done; a child of the store, so it goes with it.
class AttachmentChecksumCalculator : public QObject
{
    Q_OBJECT

public:
    AttachmentChecksumCalculator(qint64 attachmentId, const QString &filePath,
                                 const AttachmentFileNeeds &needs);

    void start();

public slots:
    void onFileHashCalculatorProgress(qint64 bytesDone, qint64 bytesTotal);
    void onFileHashCalculatorFinished();

private:
    qint64 m_attachmentId;
    QString m_filePath;
    AttachmentFileNeeds m_needs;
};

} // namespace attachment_file_storage_impl
