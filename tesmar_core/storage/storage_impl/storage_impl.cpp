#include "storage_impl.h"
#include "attachments/impl/attachment_dao_impl.h"
#include "attachments/impl/attachment_download_task_dao_impl.h"
#include "attachments/impl/attachment_upload_task_dao_impl.h"
#include "local_data/impl/local_data_item_dao_impl.h"
#include "messages/impl/text_message_dao_impl.h"
#include "plumbing/impl/dao_impl_needs.h"
#include "plumbing/impl/entity_id_counter_dao_impl.h"
#include "plumbing/impl/journal_write_batching_vfs.h"
#include "plumbing/impl/prepared_query_pool.h"
#include "plumbing/impl/storage_failure.h"
#include "plumbing/impl/transaction_automator.h"
#include "rooms/impl/room_dao_impl.h"
#include "rooms/impl/user_to_room_relation_dao_impl.h"
#include "server_state/impl/server_property_dao_impl.h"
#include "server_state/impl/user_session_snapshot_dao_impl.h"
#include "storage_exception.h"
#include "users/impl/user_dao_impl.h"
#include "users/impl/user_picture_dao_impl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>

#include <sys/stat.h>

using namespace storage_impl;

namespace {

// Creates the missing folders of the path, each accessible to the owner only.
bool createFolderForOwnerOnly(const QString &folder)
{
    QStringList missing;
    for (QString path = QDir::cleanPath(folder); !QFileInfo::exists(path);) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    const QDir root;
    for (const QString &path : std::as_const(missing)) {
        // Another process may create it at the same moment.
        if (!root.mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
            !QFileInfo(path).isDir())
            return false;
    }
    return QFileInfo(folder).isDir();
}

} // namespace

StorageImpl::StorageImpl(const QString &databaseFilePathName, QObject *parent)
    : Storage(parent)
    , m_isGuiApplication(QCoreApplication::instance() &&
                         QCoreApplication::instance()->inherits("QApplication"))
{
    if (databaseFilePathName.isEmpty())
        raiseStorageException(STORAGE_HERE, QStringLiteral("The databaseFilePathName is empty."),
                              FailureLog::None);
    m_databaseFilePathName = databaseFilePathName;
    const QString folder = QFileInfo(databaseFilePathName).absolutePath();
    if (!createFolderForOwnerOnly(folder))
        raiseStorageException(STORAGE_HERE, QStringLiteral("Cannot create folder: ") + folder,
                              FailureLog::None);
    try {
        m_database = std::make_unique<QSqlDatabase>(
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_databaseFilePathName));
        // On the layer that gathers the journal's writes, named in the file's URI.
        m_database->setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        m_database->setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(m_databaseFilePathName).absoluteFilePath())
                .toString(QUrl::FullyEncoded) +
            QStringLiteral("?vfs=") +
            QString::fromLatin1(JournalWriteBatchingVfs::storeLayerName()));
        // The file holds option secrets and session ids: a new file and its journal are the
        // owner's only (SQLite gives the journal the file's mode).
        const mode_t previousMask = ::umask(S_IRWXG | S_IRWXO);
        const bool opened = m_database->open();
        ::umask(previousMask);
        if (!opened)
            raiseStorageException(STORAGE_HERE,
                                  QStringLiteral("Cannot open database: ") + m_databaseFilePathName,
                                  FailureLog::None);
        QSqlQuery foreignKeys(*m_database);
        foreignKeys.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        raiseOnQueryError(foreignKeys, STORAGE_HERE);
        if (m_isGuiApplication) {
            QSqlQuery journalMode(*m_database);
            journalMode.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
            raiseOnQueryError(journalMode, STORAGE_HERE);
        }

        m_preparedQueryPool = std::make_unique<PreparedQueryPool>(m_database.get());
        TransactionAutomator *automator = m_preparedQueryPool->transactionAutomator();
        connect(automator, &TransactionAutomator::begun, this, &Storage::transactionBegun);
        connect(automator, &TransactionAutomator::committed, this, &Storage::transactionCommitted);
        connect(automator, &TransactionAutomator::rolledBack, this,
                &StorageImpl::reportTransactionRolledBack);
        m_entityIdCounterDao = std::make_unique<EntityIdCounterDaoImpl>(m_preparedQueryPool.get());
        m_daoImplNeeds =
            std::make_unique<DaoImplNeeds>(m_preparedQueryPool.get(), m_entityIdCounterDao.get());
        m_userDao = std::make_unique<UserDaoImpl>(m_daoImplNeeds.get());
        m_userPictureDao = std::make_unique<UserPictureDaoImpl>(m_daoImplNeeds.get());
        m_roomDao = std::make_unique<RoomDaoImpl>(m_daoImplNeeds.get());
        m_userToRoomRelationDao = std::make_unique<UserToRoomRelationDaoImpl>(m_daoImplNeeds.get());
        m_textMessageDao = std::make_unique<TextMessageDaoImpl>(m_daoImplNeeds.get());
        m_attachmentDao = std::make_unique<AttachmentDaoImpl>(m_daoImplNeeds.get());
        m_attachmentUploadTaskDao =
            std::make_unique<AttachmentUploadTaskDaoImpl>(m_daoImplNeeds.get());
        m_attachmentDownloadTaskDao =
            std::make_unique<AttachmentDownloadTaskDaoImpl>(m_daoImplNeeds.get());
        m_localDataItemDao = std::make_unique<LocalDataItemDaoImpl>(m_daoImplNeeds.get());
        m_serverPropertyDao = std::make_unique<ServerPropertyDaoImpl>(m_daoImplNeeds.get());
        m_userSessionSnapshotDao =
            std::make_unique<UserSessionSnapshotDaoImpl>(m_daoImplNeeds.get());
        setDaos({m_userDao.get(), m_userPictureDao.get(), m_roomDao.get(),
                 m_userToRoomRelationDao.get(), m_textMessageDao.get(), m_attachmentDao.get(),
                 m_attachmentUploadTaskDao.get(), m_attachmentDownloadTaskDao.get(),
                 m_localDataItemDao.get(), m_serverPropertyDao.get(),
                 m_userSessionSnapshotDao.get()});
    } catch (const StorageException &) {
        // No half-open connection stays behind to hold the file.
        close();
        throw;
    }
}

StorageImpl::~StorageImpl()
{
    close();
}

void StorageImpl::close()
{
    setDaos({});
    m_entityIdCounterDao.reset();
    m_daoImplNeeds.reset();
    m_userDao.reset();
    m_userPictureDao.reset();
    m_roomDao.reset();
    m_userToRoomRelationDao.reset();
    m_textMessageDao.reset();
    m_attachmentDao.reset();
    m_attachmentUploadTaskDao.reset();
    m_attachmentDownloadTaskDao.reset();
    m_localDataItemDao.reset();
    m_serverPropertyDao.reset();
    m_userSessionSnapshotDao.reset();
    // Commits a pending transaction, then releases the prepared queries.
    m_preparedQueryPool.reset();
    if (!m_database)
        return;
    if (m_isGuiApplication && m_database->isOpen())
        QSqlQuery(*m_database).exec(QStringLiteral("PRAGMA wal_checkpoint(3)"));
    m_database.reset();
    QSqlDatabase::removeDatabase(m_databaseFilePathName);
}

const QString &StorageImpl::databaseFilePathName()
{
    return m_databaseFilePathName;
}
