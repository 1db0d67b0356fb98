#pragma once

#include <QList>
#include <QtGlobal>

class Engine;
class IntercomSummaryManager;
class PushNotificationSender;
class TcpConnectionList;
class TcpConnectionPool;
class UserSessionPool;

// What the sessions, their pool, the managers and the connection finder reach through the
// server. The server context implements it; every pointer stays valid while a session, the
// pool or a manager lives.
class ServerContext
{
public:
    virtual Engine *engine() const = 0;
    virtual TcpConnectionPool *tcpConnectionPool() const = 0;
    virtual UserSessionPool *userSessionPool() const = 0;
    virtual IntercomSummaryManager *intercomSummaryManager() const = 0;
    virtual PushNotificationSender *pushNotificationSender() const = 0;
    // The connections that speak for the users, as TcpConnectionFinder::byUserIds finds them.
    virtual TcpConnectionList tcpConnectionsByUserIds(const QList<qint64> &userIds) = 0;
    // Idle times after which web and mobile sessions end.
    virtual int webApiSessionTimeoutSec() const = 0;
    virtual int mobileSessionTimeoutSec() const = 0;

protected:
    ~ServerContext() = default;
};
