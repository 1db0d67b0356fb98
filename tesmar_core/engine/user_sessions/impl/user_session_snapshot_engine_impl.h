#pragma once

#include "impl/entity_engine_base.h"
#include "user_sessions/user_session_snapshot_engine.h"

class EngineEvent;

namespace engine_impl {

class UserSessionSnapshotEngineImpl : public EntityEngineBase<UserSessionSnapshotEngine>
{
    Q_OBJECT

public:
    using EntityEngineBase::EntityEngineBase;

    QList<UserSessionSnapshot> takeAllUserSessionSnapshots() override;
    void replaceAllUserSessionSnapshots(const QList<UserSessionSnapshot> &snapshots) override;
    void saveUserSessionSnapshot(const UserSessionSnapshot &snapshot) override;
    void deleteUserSessionSnapshot(const QByteArray &userSessionId) override;

signals:
    // Never emitted: snapshots are not announced.
    void engineEvent(const EngineEvent &engineEvent);
};

} // namespace engine_impl
