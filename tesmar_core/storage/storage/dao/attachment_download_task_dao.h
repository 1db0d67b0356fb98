#pragma once

#include "dao/attachment_transfer_task_dao_operations.h"
#include "records/attachment_download_task.h"

// The names of the download table's operations (see attachment_transfer_task_dao_operations.h).
#define TESMAR_ATTACHMENT_DOWNLOAD_TASK_DAO(X)                                                     \
    X(AttachmentDownloadTaskDao, AttachmentDownloadTask, insertOrReplaceAttachmentDownloadTask,    \
      deleteAttachmentDownloadTaskByAttachmentId, findAttachmentDownloadTaskByAttachmentId,        \
      selectAllAttachmentDownloadTasks)

// The table of attachment downloads, one per attachment.
class AttachmentDownloadTaskDao
{
public:
    virtual ~AttachmentDownloadTaskDao() = default;

    TESMAR_ATTACHMENT_DOWNLOAD_TASK_DAO(TESMAR_ATTACHMENT_TRANSFER_TASK_DAO_OPERATIONS)
};

TESMAR_ATTACHMENT_DOWNLOAD_TASK_DAO(TESMAR_ATTACHMENT_TRANSFER_TASK_DAO_POINTERS)
