#pragma once

#include "attachments/impl/attachment_transfer_task_cache.h"
#include "dao/attachment_download_task_dao.h"

namespace storage_cache_impl {

// Attachment downloads, whole in memory after first use.
class AttachmentDownloadTaskCache
    : public AttachmentTransferTaskCache<AttachmentDownloadTaskDao, "AttachmentDownloadTaskCache">
{
public:
    using AttachmentTransferTaskCache::AttachmentTransferTaskCache;

    TESMAR_ATTACHMENT_DOWNLOAD_TASK_DAO(TESMAR_ATTACHMENT_TRANSFER_TASK_CACHE_OPERATIONS)
};

} // namespace storage_cache_impl
