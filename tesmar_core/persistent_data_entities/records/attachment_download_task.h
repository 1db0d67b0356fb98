#pragma once

#include "enums/attachment_download_task_state.h"
#include "records/attachment_transfer_task.h"

// One download of an attachment's file.
class AttachmentDownloadTask
    : public attachment_transfer_task_impl::AttachmentTransferTask<AttachmentDownloadTaskState,
                                                                   "AttachmentDownloadTask">
{
public:
    using AttachmentTransferTask::AttachmentTransferTask;
};
