#pragma once

#include <QByteArray>
#include <QObject>
#include <QtGlobal>

class ServerContext;

// Tells every client of a user about that user's sessions: created, bound to a connection,
// without connections, ended. Each event goes out on a later event-loop turn, to the newest
// connection of each session of the user existing then. Main thread only.
class UserSessionInfoWatcher : public QObject
{
    Q_OBJECT

public:
    UserSessionInfoWatcher(ServerContext *server, QObject *parent);

public slots:
    void sendUserSessionCreatedEvent(const QByteArray &userSessionId);
    void sendUserSessionInfoUpdatedEvent(const QByteArray &userSessionId);
    void sendUserSessionDeletedEvent(qint64 userId, const QByteArray &userSessionIdHash);

private:
    ServerContext *m_server;
};
