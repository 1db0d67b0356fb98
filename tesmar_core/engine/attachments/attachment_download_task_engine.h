#pragma once

#include "attachments/attachment_transfer_task_engine_operations.h"
#include "records/attachment_download_task.h"

#include <QObject>

// The names of the download task engine's operations (see
// attachment_transfer_task_engine_operations.h).
#define TESMAR_ATTACHMENT_DOWNLOAD_TASK_ENGINE(X)                                                  \
    X(AttachmentDownloadTask, AttachmentDownloadTaskCreatedEngineEvent,                            \
      AttachmentDownloadTaskUpdatedEngineEvent, AttachmentDownloadTaskDeletedEngineEvent,          \
      createAttachmentDownloadTask, updateAttachmentDownloadTask, deleteAttachmentDownloadTask,    \
      deleteAttachmentDownloadTasksByAttachmentIds, attachmentDownloadTaskByAttachmentId,          \
      allAttachmentDownloadTasks)

// Downloads of attachment files, one task per attachment: the one writer of them. Every hour
// it drops the completed downloads whose file is gone or no longer fits its attachment.
class AttachmentDownloadTaskEngine : public QObject
{
public:
    explicit AttachmentDownloadTaskEngine(QObject *parent = nullptr);

    TESMAR_ATTACHMENT_DOWNLOAD_TASK_ENGINE(TESMAR_ATTACHMENT_TRANSFER_TASK_ENGINE_OPERATIONS)
    // Deletes the completed tasks whose file is missing or has another size than the
    // attachment, or whose attachment is gone. Files are only looked at.
    virtual void deleteObsoleteAttachmentDownloadTasks() = 0;
};
