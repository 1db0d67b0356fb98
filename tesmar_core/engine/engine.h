#pragma once

#include <QObject>
#include <QString>

#include <memory>

class EngineEvent;
class StorageCache;
class UserEngine;
class UserPictureEngine;
class RoomEngine;
class UserToRoomRelationEngine;
class TextMessageEngine;
class AttachmentEngine;
class AttachmentUploadTaskEngine;
class AttachmentDownloadTaskEngine;
class LocalDataItemEngine;
class ServerPropertyEngine;
class UserSessionSnapshotEngine;

// The one way the messenger's data is read and changed: a per-entity engine for each kind of
// record, and every change announced on engineEvent. Main thread only.
class Engine : public QObject
{
    Q_OBJECT

public:
    // The engine over the caching storage, which becomes the engine's child.
    static Engine *create(std::unique_ptr<StorageCache> storageCache, QObject *parent);

    explicit Engine(QObject *parent = nullptr);

    // Owned by the engine and the same for its whole life.
    virtual UserEngine *userEngine() = 0;
    virtual UserPictureEngine *userPictureEngine() = 0;
    virtual RoomEngine *roomEngine() = 0;
    virtual UserToRoomRelationEngine *userToRoomRelationEngine() = 0;
    virtual TextMessageEngine *textMessageEngine() = 0;
    virtual AttachmentEngine *attachmentEngine() = 0;
    virtual AttachmentUploadTaskEngine *attachmentUploadTaskEngine() = 0;
    virtual AttachmentDownloadTaskEngine *attachmentDownloadTaskEngine() = 0;
    virtual LocalDataItemEngine *localDataItemEngine() = 0;
    virtual const QString &databaseFilePath() = 0;
    virtual ServerPropertyEngine *serverPropertyEngine() = 0;
    virtual UserSessionSnapshotEngine *userSessionSnapshotEngine() = 0;

signals:
    // Every change, delivered synchronously inside the changing call; events of calls made by
    // a listener arrive nested.
    void engineEvent(const EngineEvent &engineEvent);
    // The changes of a pass are written but not yet stored: what reports them waits for one of
    // the two signals below, which ends every such wait.
    void changesPending();
    void changesCommitted();
    // The pass's writes are gone and the caches forgot them; what reported them is untrue.
    void changesLost();
};
