#pragma once

#include "attachments/attachment_transfer_task_engine_operations.h"
#include "records/attachment_upload_task.h"

#include <QObject>

// The names of the upload task engine's operations (see
// attachment_transfer_task_engine_operations.h).
#define TESMAR_ATTACHMENT_UPLOAD_TASK_ENGINE(X)                                                    \
    X(AttachmentUploadTask, AttachmentUploadTaskCreatedEngineEvent,                                \
      AttachmentUploadTaskUpdatedEngineEvent, AttachmentUploadTaskDeletedEngineEvent,              \
      createAttachmentUploadTask, updateAttachmentUploadTask, deleteAttachmentUploadTask,          \
      deleteAttachmentUploadTasksByAttachmentIds, attachmentUploadTaskByAttachmentId,              \
      allAttachmentUploadTasks)

// Uploads of attachment files, one task per attachment: the one writer of them.
class AttachmentUploadTaskEngine : public QObject
{
public:
    explicit AttachmentUploadTaskEngine(QObject *parent = nullptr);

    TESMAR_ATTACHMENT_UPLOAD_TASK_ENGINE(TESMAR_ATTACHMENT_TRANSFER_TASK_ENGINE_OPERATIONS)
};
