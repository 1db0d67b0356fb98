#pragma once

#include "attachments/impl/attachment_transfer_task_cache.h"
#include "dao/attachment_upload_task_dao.h"

namespace storage_cache_impl {

// Attachment uploads, whole in memory after first use.
class AttachmentUploadTaskCache
    : public AttachmentTransferTaskCache<AttachmentUploadTaskDao, "AttachmentUploadTaskCache">
{
public:
    using AttachmentTransferTaskCache::AttachmentTransferTaskCache;

    TESMAR_ATTACHMENT_UPLOAD_TASK_DAO(TESMAR_ATTACHMENT_TRANSFER_TASK_CACHE_OPERATIONS)
};

} // namespace storage_cache_impl
