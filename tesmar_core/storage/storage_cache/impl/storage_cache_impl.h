#pragma once

#include "storage_cache.h"

#include <QByteArray>

#include <memory>

namespace storage_cache_impl {

class AttachmentCache;
class AttachmentDownloadTaskCache;
class AttachmentUploadTaskCache;
class LocalDataItemCache;
class RoomCache;
class ServerPropertyCache;
class TextMessageCache;
class UserCache;
class UserPictureCache;
class UserToRoomRelationCache;

class StorageCacheImpl : public StorageCache
{
public:
    // Makes the store its child and restores the snapshot row, if any. Raises StorageException.
    StorageCacheImpl(std::unique_ptr<Storage> storage, QObject *parent);
    // Saves the snapshot, then deletes the caches and the store; never raises.
    ~StorageCacheImpl() override;

    UserDao *userDao() override;
    UserPictureDao *userPictureDao() override;
    RoomDao *roomDao() override;
    UserToRoomRelationDao *userToRoomRelationDao() override;
    TextMessageDao *textMessageDao() override;
    AttachmentDao *attachmentDao() override;
    AttachmentUploadTaskDao *attachmentUploadTaskDao() override;
    AttachmentDownloadTaskDao *attachmentDownloadTaskDao() override;
    LocalDataItemDao *localDataItemDao() override;
    ServerPropertyDao *serverPropertyDao() override;
    UserSessionSnapshotDao *userSessionSnapshotDao() override;
    const QString &databaseFilePathName() override;

    void clear() override;
    QString toString() const override;
    void saveToLocalDataItem() override;

private:
    // The snapshot envelope: an ArgList of Int16 version 1, the text message cache's payload
    // and the payload's raw SHA-1.
    QByteArray toByteArray() const;
    // True when the derived caches were restored; otherwise every cache is empty.
    bool fromByteArray(const QByteArray &envelope);
    void loadFromLocalDataItem();
    void releaseCachesAndStorage();

    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<UserCache> m_userCache;
    std::unique_ptr<UserPictureCache> m_userPictureCache;
    std::unique_ptr<RoomCache> m_roomCache;
    std::unique_ptr<UserToRoomRelationCache> m_userToRoomRelationCache;
    std::unique_ptr<TextMessageCache> m_textMessageCache;
    std::unique_ptr<AttachmentCache> m_attachmentCache;
    std::unique_ptr<AttachmentUploadTaskCache> m_attachmentUploadTaskCache;
    std::unique_ptr<AttachmentDownloadTaskCache> m_attachmentDownloadTaskCache;
    std::unique_ptr<LocalDataItemCache> m_localDataItemCache;
    std::unique_ptr<ServerPropertyCache> m_serverPropertyCache;
};

} // namespace storage_cache_impl
