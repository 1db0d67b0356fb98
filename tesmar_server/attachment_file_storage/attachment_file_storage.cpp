#include "attachment_file_storage.h"

#include "impl/attachment_file_storage_impl.h"

AttachmentFileStorage *AttachmentFileStorage::instance(TesmarServer *owner)
{
    return attachment_file_storage_impl::AttachmentFileStorageImpl::instance(owner);
}

AttachmentFileStorage::AttachmentFileStorage(QObject *parent)
    : QObject(parent)
{
}
