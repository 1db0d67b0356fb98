#pragma once

#include "records/flat_set.h"

#include <QList>
#include <QtGlobal>

// The upload and the download task engines have the same operations under the names of their
// record. Each interface lists its names once, as TESMAR_ATTACHMENT_UPLOAD_TASK_ENGINE(X)
// expanding to X(Task, CreatedEvent, UpdatedEvent, DeletedEvent, create, update, remove,
// removeByAttachmentIds, byAttachmentId, all) with the engine events of its changes; its
// implementation expands that row with its own X.
//
// The interface's operations:
// - create(task): the attachment must exist and have no task yet;
// - update(task): stored as passed over the attachment's task;
// - remove(attachmentId): deletes the attachment's task;
// - removeByAttachmentIds(attachmentIds): attachments without a task are passed over;
// - byAttachmentId(attachmentId): the task, or the null record;
// - all(): every task.
#define TESMAR_ATTACHMENT_TRANSFER_TASK_ENGINE_OPERATIONS(                                         \
    Task, CreatedEvent, UpdatedEvent, DeletedEvent, create, update, remove, removeByAttachmentIds, \
    byAttachmentId, all)                                                                           \
    virtual void create(const Task &task) = 0;                                                     \
    virtual void update(const Task &task) = 0;                                                     \
    virtual void remove(qint64 attachmentId) = 0;                                                  \
    virtual void removeByAttachmentIds(const FlatSet<qint64> &attachmentIds) = 0;                  \
    virtual Task byAttachmentId(qint64 attachmentId) = 0;                                          \
    virtual QList<Task> all() = 0;
