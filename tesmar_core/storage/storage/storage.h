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

    virtual UserDao *userDao() = 0;
    virtual UserPictureDao *userPictureDao() = 0;
    virtual RoomDao *roomDao() = 0;
    virtual UserToRoomRelationDao *userToRoomRelationDao() = 0;
    virtual TextMessageDao *textMessageDao() = 0;
    virtual AttachmentDao *attachmentDao() = 0;
    virtual AttachmentUploadTaskDao *attachmentUploadTaskDao() = 0;
    virtual AttachmentDownloadTaskDao *attachmentDownloadTaskDao() = 0;
    virtual LocalDataItemDao *localDataItemDao() = 0;
    virtual ServerPropertyDao *serverPropertyDao() = 0;
    virtual UserSessionSnapshotDao *userSessionSnapshotDao() = 0;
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
    void reportTransactionRolledBack();

private:
    std::function<void()> m_transactionRolledBackHandler;
};
