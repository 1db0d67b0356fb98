#pragma once

#include "attachments/impl/attachment_transfer_task_table.h"
#include "dao/attachment_upload_task_dao.h"

namespace storage_impl {

// Table ATTACHMENT_UPLOAD_TASK: at most one upload per attachment.
class AttachmentUploadTaskDaoImpl
    : public AttachmentTransferTaskTable<AttachmentUploadTaskDao, AttachmentUploadTask,
                                         "ATTACHMENT_UPLOAD_TASK">
{
public:
    // Creates the table when missing.
    using AttachmentTransferTaskTable::AttachmentTransferTaskTable;

    TESMAR_ATTACHMENT_UPLOAD_TASK_DAO(TESMAR_ATTACHMENT_TRANSFER_TASK_TABLE_OPERATIONS)
};

} // namespace storage_impl
