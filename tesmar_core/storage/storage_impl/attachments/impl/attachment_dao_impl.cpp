#include "attachments/impl/attachment_dao_impl.h"
#include "plumbing/impl/dao_impl_needs.h"
#include "plumbing/impl/dao_query.h"
#include "plumbing/impl/entity_id_counter_dao_impl.h"
#include "plumbing/impl/entity_id_reads.h"

#include <QVariant>

namespace storage_impl {

AttachmentDaoImpl::AttachmentDaoImpl(DaoImplNeeds *needs)
    : m_needs(needs)
{
    m_needs->execSqlQuery(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS ATTACHMENT (ATTACHMENT_ID INTEGER PRIMARY KEY, TEXT_MESSAGE_ID "
        "INTEGER NOT NULL, ROOM_ID INTEGER NOT NULL, ATTACHMENT_STATE INTEGER NOT NULL, FILE_NAME "
        "TEXT, FILE_SIZE INTEGER NOT NULL, FILE_CHECKSUM BLOB, PROPERTIES BLOB, "
        "CREATED_UTC_MILLIS INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL, FOREIGN "
        "KEY (TEXT_MESSAGE_ID) REFERENCES TEXT_MESSAGE (TEXT_MESSAGE_ID), FOREIGN KEY (ROOM_ID) "
        "REFERENCES ROOM (ROOM_ID))"));
    m_needs->createIndexesIfNotExists(
        QStringLiteral("ATTACHMENT"),
        {QStringLiteral("TEXT_MESSAGE_ID"), QStringLiteral("ROOM_ID")});
}

qint64 AttachmentDaoImpl::nextAttachmentId()
{
    return m_needs->entityIdCounterDao()->nextEntityId(EntityType::Attachment);
}

void AttachmentDaoImpl::insertAttachment(const Attachment &attachment)
{
    execPrepared(
        m_needs,
        "INSERT INTO ATTACHMENT (ATTACHMENT_ID, TEXT_MESSAGE_ID, ROOM_ID, ATTACHMENT_STATE, "
        "FILE_NAME, FILE_SIZE, FILE_CHECKSUM, PROPERTIES, CREATED_UTC_MILLIS, "
        "LAST_MODIFIED_UTC_MILLIS ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        STORAGE_HERE, attachment.attachmentId(), attachment.textMessageId(), attachment.roomId(),
        attachment.attachmentState().toInt(), attachment.fileName(), attachment.fileSize(),
        attachment.fileChecksum(), attachment.properties().toByteArray(),
        attachment.createdUtcMillis(), attachment.lastModifiedUtcMillis())
        .finish();
}

void AttachmentDaoImpl::updateAttachment(const Attachment &attachment)
{
    execPrepared(
        m_needs,
        "UPDATE ATTACHMENT SET TEXT_MESSAGE_ID = ?, ROOM_ID = ?, ATTACHMENT_STATE = ?, FILE_NAME = "
        "?, FILE_SIZE = ?, FILE_CHECKSUM = ?, PROPERTIES = ?, CREATED_UTC_MILLIS = ?, "
        "LAST_MODIFIED_UTC_MILLIS = ? WHERE ATTACHMENT_ID = ?",
        STORAGE_HERE, attachment.textMessageId(), attachment.roomId(),
        attachment.attachmentState().toInt(), attachment.fileName(), attachment.fileSize(),
        attachment.fileChecksum(), attachment.properties().toByteArray(),
        attachment.createdUtcMillis(), attachment.lastModifiedUtcMillis(),
        attachment.attachmentId())
        .finish();
}

void AttachmentDaoImpl::deleteAttachmentByAttachmentId(qint64 attachmentId)
{
    execPrepared(m_needs, "DELETE FROM ATTACHMENT WHERE ATTACHMENT_ID = ?", STORAGE_HERE,
                 attachmentId)
        .finish();
}

void AttachmentDaoImpl::deleteAttachmentsByRoomId(qint64 roomId)
{
    execPrepared(m_needs, "DELETE FROM ATTACHMENT WHERE ROOM_ID = ?", STORAGE_HERE, roomId)
        .finish();
}

Attachment AttachmentDaoImpl::findAttachmentByAttachmentId(qint64 attachmentId)
{
    QSqlQuery &query = execPrepared(m_needs, "SELECT * FROM ATTACHMENT WHERE ATTACHMENT_ID = ?",
                                    STORAGE_HERE, attachmentId);
    return readRecord<Attachment>(query, rowToAttachment, STORAGE_HERE);
}

AttachmentSet AttachmentDaoImpl::selectAttachmentsByTextMessageId(qint64 textMessageId)
{
    QSqlQuery &query = execPrepared(
        m_needs, "SELECT * FROM ATTACHMENT WHERE TEXT_MESSAGE_ID = ? ORDER BY ATTACHMENT_ID ASC",
        STORAGE_HERE, textMessageId);
    return readRecords<AttachmentSet>(query, rowToAttachment, STORAGE_HERE);
}

AttachmentSet
AttachmentDaoImpl::selectAttachmentsByAttachmentIds(const FlatSet<qint64> &attachmentIds)
{
    QSqlQuery query =
        execWithIdList(m_needs, "SELECT * FROM ATTACHMENT WHERE ATTACHMENT_ID IN (", attachmentIds,
                       QStringLiteral(") ORDER BY ATTACHMENT_ID ASC"), STORAGE_HERE);
    return readRecords<AttachmentSet>(query, rowToAttachment, STORAGE_HERE);
}

EntityIdToLastModifiedMap
AttachmentDaoImpl::attachmentIdToLastModifiedMap(qint64 roomId, const EntityIdRange &range)
{
    QSqlQuery &query = execPrepared(
        m_needs,
        "SELECT ATTACHMENT_ID, LAST_MODIFIED_UTC_MILLIS FROM ATTACHMENT WHERE ROOM_ID = ? AND ? <= "
        "ATTACHMENT_ID AND ATTACHMENT_ID <= ?",
        STORAGE_HERE, roomId, range.firstEntityId(), range.lastEntityId());
    return readIdToLastModifiedMap(query, IdOrder::Unordered, STORAGE_HERE);
}

EntityIdToLastModifiedMap AttachmentDaoImpl::attachmentIdToLastModifiedMap(qint64 roomId)
{
    QSqlQuery &query = execPrepared(
        m_needs,
        "SELECT ATTACHMENT_ID, LAST_MODIFIED_UTC_MILLIS FROM ATTACHMENT WHERE ROOM_ID = ? ",
        STORAGE_HERE, roomId);
    return readIdToLastModifiedMap(query, IdOrder::Unordered, STORAGE_HERE);
}

FlatSet<qint64> AttachmentDaoImpl::attachmentIdsByUserId(qint64 userId)
{
    QSqlQuery &query = execPrepared(
        m_needs,
        "SELECT ATTACHMENT_ID FROM ATTACHMENT WHERE TEXT_MESSAGE_ID IN(SELECT TEXT_MESSAGE_ID FROM "
        "TEXT_MESSAGE WHERE USER_ID = ?) ORDER BY ATTACHMENT_ID ASC",
        STORAGE_HERE, userId);
    return readIds(query, STORAGE_HERE);
}

void AttachmentDaoImpl::deleteAttachmentsByTextMessageId(qint64 textMessageId)
{
    execPrepared(m_needs, "DELETE FROM ATTACHMENT WHERE TEXT_MESSAGE_ID = ?", STORAGE_HERE,
                 textMessageId)
        .finish();
}

void AttachmentDaoImpl::deleteAttachmentsByUserId(qint64 userId)
{
    execPrepared(
        m_needs,
        "DELETE FROM ATTACHMENT WHERE TEXT_MESSAGE_ID IN(SELECT TEXT_MESSAGE_ID FROM TEXT_MESSAGE "
        "WHERE USER_ID = ?)",
        STORAGE_HERE, userId)
        .finish();
}

QByteArray AttachmentDaoImpl::attachmentSummaryChecksums(qint64 roomId, int pageSize)
{
    return summaryChecksums(pageSize, [&] { return attachmentIdToLastModifiedMap(roomId); });
}

qint64 AttachmentDaoImpl::attachmentCount()
{
    QSqlQuery &query = execPrepared(m_needs, "SELECT COUNT (*) FROM ATTACHMENT", STORAGE_HERE);
    return readNumber(query, 0, STORAGE_HERE);
}

Attachment AttachmentDaoImpl::rowToAttachment(const QSqlQuery &query)
{
    return Attachment(query.value(0).toLongLong(), query.value(1).toLongLong(),
                      query.value(2).toLongLong(), AttachmentState::fromInt(query.value(3).toInt()),
                      query.value(4).toString(), query.value(5).toLongLong(),
                      query.value(6).toByteArray(),
                      AttachmentProperties::fromByteArray(query.value(7).toByteArray()),
                      query.value(8).toLongLong(), query.value(9).toLongLong());
}

} // namespace storage_impl
