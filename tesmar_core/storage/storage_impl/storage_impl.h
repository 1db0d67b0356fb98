#pragma once

#include "storage.h"

#include <QString>

#include <memory>

class QSqlDatabase;

namespace storage_impl {
class DaoImplNeeds;
class EntityIdCounterDaoImpl;
class LocalDataItemDaoImpl;
class PreparedQueryPool;
class RoomDaoImpl;
class TextMessageDaoImpl;
class AttachmentDaoImpl;
class AttachmentUploadTaskDaoImpl;
class AttachmentDownloadTaskDaoImpl;
class ServerPropertyDaoImpl;
class UserDaoImpl;
class UserPictureDaoImpl;
class UserSessionSnapshotDaoImpl;
class UserToRoomRelationDaoImpl;
} // namespace storage_impl

// The SQLite store: the one connection to the database file and a DAO per table. All writes
// of one pass of the event loop share one transaction, committed when control returns to the
// loop or when the store is destroyed. Main thread only.
class StorageImpl : public Storage
{
public:
    // Opens or creates the file (its missing folders owner-only, a new file 0600) and every
    // table. Raises StorageException.
    explicit StorageImpl(const QString &databaseFilePathName, QObject *parent = nullptr);
    // Commits what is pending and closes the connection; never raises.
    ~StorageImpl() override;

    const QString &databaseFilePathName() override;

private:
    void close();

    QString m_databaseFilePathName;
    std::unique_ptr<QSqlDatabase> m_database;
    bool m_isGuiApplication;
    std::unique_ptr<storage_impl::PreparedQueryPool> m_preparedQueryPool;
    std::unique_ptr<storage_impl::EntityIdCounterDaoImpl> m_entityIdCounterDao;
    std::unique_ptr<storage_impl::DaoImplNeeds> m_daoImplNeeds;
    std::unique_ptr<storage_impl::UserDaoImpl> m_userDao;
    std::unique_ptr<storage_impl::UserPictureDaoImpl> m_userPictureDao;
    std::unique_ptr<storage_impl::RoomDaoImpl> m_roomDao;
    std::unique_ptr<storage_impl::UserToRoomRelationDaoImpl> m_userToRoomRelationDao;
    std::unique_ptr<storage_impl::TextMessageDaoImpl> m_textMessageDao;
    std::unique_ptr<storage_impl::AttachmentDaoImpl> m_attachmentDao;
    std::unique_ptr<storage_impl::AttachmentUploadTaskDaoImpl> m_attachmentUploadTaskDao;
    std::unique_ptr<storage_impl::AttachmentDownloadTaskDaoImpl> m_attachmentDownloadTaskDao;
    std::unique_ptr<storage_impl::LocalDataItemDaoImpl> m_localDataItemDao;
    std::unique_ptr<storage_impl::ServerPropertyDaoImpl> m_serverPropertyDao;
    std::unique_ptr<storage_impl::UserSessionSnapshotDaoImpl> m_userSessionSnapshotDao;
};
