#pragma once

#include "dao/attachment_transfer_task_dao_operations.h"
#include "records/attachment_upload_task.h"

// The names of the upload table's operations (see attachment_transfer_task_dao_operations.h).
#define TESMAR_ATTACHMENT_UPLOAD_TASK_DAO(X)                                                       \
    X(AttachmentUploadTaskDao, AttachmentUploadTask, insertOrReplaceAttachmentUploadTask,          \
      deleteAttachmentUploadTaskByAttachmentId, findAttachmentUploadTaskByAttachmentId,            \
      selectAllAttachmentUploadTasks)

// The table of attachment uploads, one per attachment.
class AttachmentUploadTaskDao
{
public:
    virtual ~AttachmentUploadTaskDao() = default;

    TESMAR_ATTACHMENT_UPLOAD_TASK_DAO(TESMAR_ATTACHMENT_TRANSFER_TASK_DAO_OPERATIONS)
};

TESMAR_ATTACHMENT_UPLOAD_TASK_DAO(TESMAR_ATTACHMENT_TRANSFER_TASK_DAO_POINTERS)
