#pragma once

#include "enums/attachment_upload_task_state.h"
#include "records/attachment_transfer_task.h"

// One upload of an attachment's file.
class AttachmentUploadTask
    : public attachment_transfer_task_impl::AttachmentTransferTask<AttachmentUploadTaskState,
                                                                   "AttachmentUploadTask">
{
public:
    using AttachmentTransferTask::AttachmentTransferTask;
};
