#pragma once

#include "plumbing/impl/dao_impl_needs.h"
#include "plumbing/impl/dao_query.h"
#include "plumbing/impl/sql_literal.h"

#include <QList>
#include <QVariant>

#include <utility>

// The statements that the upload and download task tables share, over rows of (ATTACHMENT_ID,
// FILE_PATH_NAME, STATE). Each DAO passes its own statement and position.
namespace storage_impl::attachment_transfer_task_rows {

template <typename Task> Task rowToTask(const QSqlQuery &query)
{
    using State = decltype(std::declval<const Task &>().state());
    return Task(query.value(0).toLongLong(), query.value(1).toString(),
                State::fromInt(query.value(2).toInt()));
}

template <typename Task>
void insertOrReplace(DaoImplNeeds *needs, SqlLiteral sql, const Task &task,
                     const SourcePosition &position)
{
    execPrepared(needs, sql, position, task.attachmentId(), task.filePathName(),
                 task.state().toInt())
        .finish();
}

inline void deleteByAttachmentId(DaoImplNeeds *needs, SqlLiteral sql, qint64 attachmentId,
                                 const SourcePosition &position)
{
    execPrepared(needs, sql, position, attachmentId).finish();
}

template <typename Task>
Task findByAttachmentId(DaoImplNeeds *needs, SqlLiteral sql, qint64 attachmentId,
                        const SourcePosition &position)
{
    QSqlQuery &query = execPrepared(needs, sql, position, attachmentId);
    return readRecord<Task>(query, rowToTask<Task>, position);
}

// In the order SQLite gives the rows.
template <typename Task>
QList<Task> selectAll(DaoImplNeeds *needs, SqlLiteral sql, const SourcePosition &position)
{
    QSqlQuery &query = execPrepared(needs, sql, position);
    return readRecordList<QList<Task>>(query, rowToTask<Task>, position);
}

} // namespace storage_impl::attachment_transfer_task_rows
