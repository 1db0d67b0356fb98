#pragma once

#include <QList>
#include <QtGlobal>

// The two tables of transfer tasks (uploads, downloads) hold one task per attachment and have
// the same operations under the names of their record. Each interface lists its names once, as
// TESMAR_ATTACHMENT_UPLOAD_TASK_DAO(X) expanding to
// X(Dao, Task, insertOrReplace, deleteByAttachmentId, findByAttachmentId, selectAll); its
// implementation and its cache expand that row with their own X.
//
// The interface's operations:
// - insertOrReplace(task): stores the task under its attachment id, replacing an existing one;
// - deleteByAttachmentId(attachmentId): deletes the task of that attachment; a missing task
//   changes nothing;
// - findByAttachmentId(attachmentId): the task, or the null record;
// - selectAll(): every task.
#define TESMAR_ATTACHMENT_TRANSFER_TASK_DAO_OPERATIONS(                                            \
    Dao, Task, insertOrReplace, deleteByAttachmentId, findByAttachmentId, selectAll)               \
    virtual void insertOrReplace(const Task &task) = 0;                                            \
    virtual void deleteByAttachmentId(qint64 attachmentId) = 0;                                    \
    virtual Task findByAttachmentId(qint64 attachmentId) = 0;                                      \
    virtual QList<Task> selectAll() = 0;

// The operations of one such interface as member pointers, for the code that serves both.
template <typename Dao> struct AttachmentTransferTaskDaoOperations;

#define TESMAR_ATTACHMENT_TRANSFER_TASK_DAO_POINTERS(                                              \
    Dao, Task, insertOrReplace, deleteByAttachmentId, findByAttachmentId, selectAll)               \
    template <> struct AttachmentTransferTaskDaoOperations<Dao> {                                  \
        using TaskRecord = Task;                                                                   \
        static constexpr auto insertOrReplaceTask = &Dao::insertOrReplace;                         \
        static constexpr auto deleteTaskByAttachmentId = &Dao::deleteByAttachmentId;               \
        static constexpr auto findTaskByAttachmentId = &Dao::findByAttachmentId;                   \
        static constexpr auto selectAllTasks = &Dao::selectAll;                                    \
    };
