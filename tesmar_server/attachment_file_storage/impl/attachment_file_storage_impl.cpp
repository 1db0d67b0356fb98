/*
 * Keeps attachment contents and thumbnails as files under the configured attachments directory, at
 * paths derived from the attachment id alone. Chunked appends and reads go through the pool, which
 * holds one file object per attachment, while whole-file writes, imports and thumbnails go
 * straight to disk. Deletion serves direct callers as well as the signal of the engine event
 * handler, and closes the pooled file before it touches the disk. Every write path first passes
 * ensureDirectoryOf, which refuses an attachments directory that is not absolute.
 */
#include "impl/attachment_file_storage_impl.h"

#include "impl/attachment_file.h"
#include "impl/attachment_file_pool.h"
#include "impl/attachment_upload_progress_event_sender.h"
#include "impl/engine_event_handler.h"
#include "server/tesmar_server.h"
#include "util/file_util.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace attachment_file_storage_impl {

namespace {

// A relative path would resolve against the working directory of the process, so it is refused.
// mkpath also succeeds when the directory is already there.
bool ensureDirectory(const QString &directory)
{
    return !QDir::isRelativePath(directory) && QDir().mkpath(directory);
}

// A missing file counts as removed, so deletion can be repeated.
bool removeFileIfExists(const QString &path)
{
    return !QFileInfo(path).isFile() || QFile::remove(path);
}

// The directory of the file and up to two levels above it, as long as each is empty.
void removeEmptyDirectories(const QString &filePath)
{
    QDir directory = QFileInfo(filePath).dir();
    // Three rounds cover the two hash levels and then the attachments directory itself, which goes
    // too once its last file is gone.
    for (int level = 0; level < 3; ++level) {
        if (!directory.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System))
            return;
        const QString path = directory.absolutePath();
        // The object moves to the parent first and removes the child by absolute path, so the next
        // round can test the parent.
        if (!directory.cdUp() || !directory.rmdir(path))
            return;
    }
}

} // namespace

// The sender must exist before the pool, because fileNeeds() reads m_uploadProgressEventSender.
// Sender, pool and event handler are children of this object and are destroyed with it.
AttachmentFileStorageImpl::AttachmentFileStorageImpl(TesmarServer *server)
    : m_server(server)
    , m_uploadProgressEventSender(new AttachmentUploadProgressEventSender(server, this))
    , m_attachmentFilePool(new AttachmentFilePool(fileNeeds(), this))
{
    auto *handler = new EngineEventHandler(server->engine(), this);
    connect(handler, &EngineEventHandler::attachmentFileObsolete, this,
            &AttachmentFileStorageImpl::deleteAttachmentFile);
}

QString AttachmentFileStorageImpl::attachmentFilePathName(qint64 attachmentId) const
{
    // The id is hashed as eight little-endian bytes, so the same id gives the same path on
    // machines of either byte order. Changing this would lose track of files already stored.
    const qint64 littleEndianId = qToLittleEndian(attachmentId);
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char *>(&littleEndianId), sizeof(littleEndianId)),
            QCryptographicHash::Sha1)
            .toHex());
    // The 40 hex digits split into 2, 2 and 36: a hash starting with 356a19 gives 35/6a/19 and so
    // on. This spreads the files over many directories.
    return m_server->config().attachmentsDir() + QLatin1Char('/') + hash.left(2) +
           QLatin1Char('/') + hash.mid(2, 2) + QLatin1Char('/') + hash.mid(4);
}

QString AttachmentFileStorageImpl::thumbnailFilePathName(qint64 attachmentId) const
{
    return attachmentFilePathName(attachmentId) + QStringLiteral("_thumb.png");
}

bool AttachmentFileStorageImpl::ensureDirectoryOf(const QString &filePath) const
{
    // An empty attachments directory would put the files under the root directory.
    return !QDir::isRelativePath(m_server->config().attachmentsDir()) &&
           ensureDirectory(filePath.left(filePath.lastIndexOf(QLatin1Char('/'))));
}

bool AttachmentFileStorageImpl::deleteAttachmentFile(qint64 attachmentId)
{
    // An open file could still be written after its name is gone.
    m_attachmentFilePool->closeAttachmentFile(attachmentId);
    const QString filePath = attachmentFilePathName(attachmentId);
    const QString thumbnailPath = thumbnailFilePathName(attachmentId);
    // With neither file present the deletion has nothing to do and reports success.
    if (!QFileInfo(filePath).isFile() && !QFileInfo(thumbnailPath).isFile())
        return true;
    // Both removals run before their results are combined, so a failure on the file does not leave
    // the thumbnail untried. The thumbnail lies in the same directory, which can be empty only
    // after both are gone.
    const bool isFileRemoved = removeFileIfExists(filePath);
    const bool isThumbnailRemoved = removeFileIfExists(thumbnailPath);
    removeEmptyDirectories(filePath);
    return isFileRemoved && isThumbnailRemoved;
}

AppendAttachmentChunkError
AttachmentFileStorageImpl::appendAttachmentChunk(qint64 attachmentId, qint64 chunkOffset,
                                                 const QByteArray &chunkData, qint64 fileSize)
{
    const QString filePath = attachmentFilePathName(attachmentId);
    if (!ensureDirectoryOf(filePath))
        return AppendAttachmentChunkError::FileWriteError;
    return m_attachmentFilePool->attachmentFile(attachmentId, filePath)
        ->appendChunk(chunkOffset, chunkData, fileSize);
}

bool AttachmentFileStorageImpl::readAttachmentChunk(qint64 attachmentId, qint64 offset,
                                                    qint32 length, QByteArray *data)
{
    // No directory is made here: a read of an unknown id should leave no trace on disk.
    return m_attachmentFilePool->attachmentFile(attachmentId, attachmentFilePathName(attachmentId))
        ->readChunk(offset, length, data);
}

bool AttachmentFileStorageImpl::writeFile(const QString &path, const QByteArray &data)
{
    return ensureDirectoryOf(path) && FileUtil::writeAll(path, data);
}

bool AttachmentFileStorageImpl::writeAttachmentFile(qint64 attachmentId, const QByteArray &data)
{
    return writeFile(attachmentFilePathName(attachmentId), data);
}

bool AttachmentFileStorageImpl::importAttachmentFile(qint64 attachmentId,
                                                     const std::shared_ptr<QFile> &file)
{
    // The source must be open already, since seek fails on a closed file. It stays open
    // afterwards.
    if (file == nullptr || file->size() <= 0)
        return false;
    const QString filePath = attachmentFilePathName(attachmentId);
    if (!ensureDirectoryOf(filePath))
        return false;
    QFile target(filePath);
    // NewOnly refuses an existing target, so an import cannot overwrite an attachment. The
    // remove() calls below run only after this open succeeded and so delete only a file made here.
    if (!file->seek(0) || !target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    constexpr qint64 blockSize = 1024 * 1024;
    QByteArray block(blockSize, Qt::Uninitialized);
    qint64 copied = 0;
    for (;;) {
        const qint64 count = file->read(block.data(), blockSize);
        if (count == 0)
            break;
        if (count < 0 || target.write(block.constData(), count) != count) {
            target.remove();
            return false;
        }
        copied += count;
    }
    // Flushing brings out a delayed write error, such as a full disk, while it can still be
    // reported. The size comparison rejects a copy that ended early.
    if (!target.flush() || copied != file->size()) {
        target.remove();
        return false;
    }
    return true;
}

bool AttachmentFileStorageImpl::writeAttachmentThumbnail(qint64 attachmentId,
                                                         const QByteArray &data)
{
    return writeFile(thumbnailFilePathName(attachmentId), data);
}

bool AttachmentFileStorageImpl::readAttachmentThumbnail(qint64 attachmentId, QByteArray *data)
{
    const QString path = thumbnailFilePathName(attachmentId);
    // The check comes first so that a missing thumbnail returns false with the caller's buffer
    // untouched.
    return QFileInfo(path).isFile() && FileUtil::readAll(path, data);
}

} // namespace attachment_file_storage_impl
