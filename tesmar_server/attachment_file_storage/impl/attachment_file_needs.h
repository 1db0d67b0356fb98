#pragma once

class QObject;
class TesmarServer;

namespace attachment_file_storage_impl {

class AttachmentUploadProgressEventSender;

// What the files of one store and their checksum checks use of it: the server, the store's
// sender of upload progress events and the owner of the checks (the store, so that they go
// with it).
class AttachmentFileNeeds
{
public:
    AttachmentFileNeeds(TesmarServer *server,
                        AttachmentUploadProgressEventSender *uploadProgressEventSender,
                        QObject *checksumCalculatorOwner)
        : m_server(server)
        , m_uploadProgressEventSender(uploadProgressEventSender)
        , m_checksumCalculatorOwner(checksumCalculatorOwner)
    {
    }

    TesmarServer *server() const { return m_server; }
    AttachmentUploadProgressEventSender *uploadProgressEventSender() const
    {
        return m_uploadProgressEventSender;
    }
    QObject *checksumCalculatorOwner() const { return m_checksumCalculatorOwner; }

private:
    TesmarServer *m_server;
    AttachmentUploadProgressEventSender *m_uploadProgressEventSender;
    QObject *m_checksumCalculatorOwner;
};

} // namespace attachment_file_storage_impl
