#pragma once

#include <QObject>

class EngineEvent;
class TesmarServer;

// Clears every user's forced password change when the basic canChangePassword becomes Denied,
// since nobody could carry it out. Main thread only.
class CanUsersChangePasswordChangeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CanUsersChangePasswordChangeWatcher(TesmarServer *server);

public slots:
    void onEngineEvent(const EngineEvent &engineEvent);

private:
    TesmarServer *m_server;
};
