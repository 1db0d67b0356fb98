#pragma once

#include <QObject>
#include <QString>

#include <functional>

class UserDao;
class UserPictureDao;
class RoomDao;
class UserToRoomRelationDao;
class TextMessageDao;
class AttachmentDao;
class AttachmentUploadTaskDao;
class AttachmentDownloadTaskDao;
class LocalDataItemDao;
class ServerPropertyDao;
class UserSessionSnapshotDao;

// Access to the tables. The DAOs returned stay owned by the storage and live as long as it.
// Used on the thread that created it only.
class Storage : public QObject
{
    Q_OBJECT

public:
    explicit Storage(QObject *parent = nullptr);

    virtual UserDao *userDao() { return m_daos.userDao; }
    virtual UserPictureDao *userPictureDao() { return m_daos.userPictureDao; }
    virtual RoomDao *roomDao() { return m_daos.roomDao; }
    virtual UserToRoomRelationDao *userToRoomRelationDao() { return m_daos.userToRoomRelationDao; }
    virtual TextMessageDao *textMessageDao() { return m_daos.textMessageDao; }
    virtual AttachmentDao *attachmentDao() { return m_daos.attachmentDao; }
    virtual AttachmentUploadTaskDao *attachmentUploadTaskDao()
    {
        return m_daos.attachmentUploadTaskDao;
    }
    virtual AttachmentDownloadTaskDao *attachmentDownloadTaskDao()
    {
        return m_daos.attachmentDownloadTaskDao;
    }
    virtual LocalDataItemDao *localDataItemDao() { return m_daos.localDataItemDao; }
    virtual ServerPropertyDao *serverPropertyDao() { return m_daos.serverPropertyDao; }
    virtual UserSessionSnapshotDao *userSessionSnapshotDao()
    {
        return m_daos.userSessionSnapshotDao;
    }
    virtual const QString &databaseFilePathName() = 0;

    // Called when the database dropped writes that were already reported done: SQLite rolled
    // back the pending transaction by itself. Whoever keeps copies of rows must forget them.
    // It runs before transactionRolledBack is emitted.
    void setTransactionRolledBackHandler(std::function<void()> handler);

signals:
    // The first write of a pass began a transaction; one of the two below follows.
    void transactionBegun();
    // The pass's writes are stored.
    void transactionCommitted();
    // The pass's writes are gone (SQLite rolled the transaction back).
    void transactionRolledBack();

protected:
    // The DAO of each table, owned by the subclass.
    struct Daos {
        UserDao *userDao = nullptr;
        UserPictureDao *userPictureDao = nullptr;
        RoomDao *roomDao = nullptr;
        UserToRoomRelationDao *userToRoomRelationDao = nullptr;
        TextMessageDao *textMessageDao = nullptr;
        AttachmentDao *attachmentDao = nullptr;
        AttachmentUploadTaskDao *attachmentUploadTaskDao = nullptr;
        AttachmentDownloadTaskDao *attachmentDownloadTaskDao = nullptr;
        LocalDataItemDao *localDataItemDao = nullptr;
        ServerPropertyDao *serverPropertyDao = nullptr;
        UserSessionSnapshotDao *userSessionSnapshotDao = nullptr;
    };

    void reportTransactionRolledBack();
    // What the getters give from now on; null for a table the storage has no DAO for (yet).
    void setDaos(const Daos &daos) { m_daos = daos; }

private:
    Daos m_daos;
    std::function<void()> m_transactionRolledBackHandler;
};
