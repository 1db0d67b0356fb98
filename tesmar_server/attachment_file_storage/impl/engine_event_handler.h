#pragma once

#include <QObject>

class AttachmentFileStorage;
class Engine;
class EngineEvent;

namespace attachment_file_storage_impl {

// Removes the files of attachments the engine deleted.
class EngineEventHandler : public QObject
{
    Q_OBJECT

public:
    EngineEventHandler(Engine *engine, AttachmentFileStorage *storage);

public slots:
    void onEngineEvent(const EngineEvent &event);

private:
    AttachmentFileStorage *m_storage;
};

} // namespace attachment_file_storage_impl
