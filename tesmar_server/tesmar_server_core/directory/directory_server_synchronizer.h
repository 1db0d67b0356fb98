#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class DirectoryServerSession;
class Engine;
class EngineEvent;
class GreenTimer;
class LdapSearchResultEntry;

// Keeps the local users in step with the directory server's: a run binds as the directory
// administrator, searches every directory user, creates or updates their local users and
// suspends the directory users no longer found. Runs start shortly after construction, every
// synchronisation interval and whenever the directory options change. Main thread only.
class DirectoryServerSynchronizer : public QObject
{
    Q_OBJECT

public:
    DirectoryServerSynchronizer(Engine *engine, QObject *parent);

public slots:
    void onEngineEvent(const EngineEvent &engineEvent);
    // Abandons a run in progress and starts a new one when synchronisation is enabled.
    void restartSynchronization();
    void onDirectoryServerAdminSessionStateChanged();
    void onDirectoryServerUsersSearchResultsStateChanged();
    void dropSession();

private:
    void synchronizeUsers(const QList<LdapSearchResultEntry> &entries);

    Engine *m_engine;
    QPointer<DirectoryServerSession> m_session;
    GreenTimer *m_synchronizationTimer;
};
