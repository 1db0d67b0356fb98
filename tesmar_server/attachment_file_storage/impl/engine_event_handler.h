#pragma once

#include <QObject>

class Engine;
class EngineEvent;

namespace attachment_file_storage_impl {

// Asks for the files of attachments the engine deleted to be removed.
class EngineEventHandler : public QObject
{
    Q_OBJECT

public:
    EngineEventHandler(Engine *engine, QObject *parent);

signals:
    void attachmentFileObsolete(qint64 attachmentId);

public slots:
    void onEngineEvent(const EngineEvent &event);
};

} // namespace attachment_file_storage_impl
