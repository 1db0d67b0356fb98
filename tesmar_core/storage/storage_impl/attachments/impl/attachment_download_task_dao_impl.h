#pragma once

#include "attachments/impl/attachment_transfer_task_table.h"
#include "dao/attachment_download_task_dao.h"

namespace storage_impl {

// Table ATTACHMENT_DOWNLOAD_TASK: at most one download per attachment.
class AttachmentDownloadTaskDaoImpl
    : public AttachmentTransferTaskTable<AttachmentDownloadTaskDao, AttachmentDownloadTask,
                                         "ATTACHMENT_DOWNLOAD_TASK">
{
public:
    // Creates the table when missing.
    using AttachmentTransferTaskTable::AttachmentTransferTaskTable;

    TESMAR_ATTACHMENT_DOWNLOAD_TASK_DAO(TESMAR_ATTACHMENT_TRANSFER_TASK_TABLE_OPERATIONS)
};

} // namespace storage_impl
