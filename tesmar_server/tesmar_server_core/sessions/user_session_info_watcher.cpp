#include "sessions/user_session_info_watcher.h"

#include "connections/tcp_connection_finder.h"
#include "messages/user_events/user_session_created_event.h"
#include "messages/user_events/user_session_deleted_event.h"
#include "messages/user_events/user_session_info_updated_event.h"
#include "server_context.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"

#include <QTimer>

UserSessionInfoWatcher::UserSessionInfoWatcher(ServerContext *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
    UserSessionPool *pool = m_server->userSessionPool();
    connect(pool, &UserSessionPool::userSessionCreated, this, [this](UserSession *session) {
        QTimer::singleShot(
            0, this, [this, id = session->userSessionId()] { sendUserSessionCreatedEvent(id); });
    });
    connect(m_server->tcpConnectionPool(), &TcpConnectionPool::userSessionIdSet, this,
            [this](TcpConnection *connection) {
                QTimer::singleShot(0, this, [this, id = connection->userSessionId()] {
                    sendUserSessionInfoUpdatedEvent(id);
                });
            });
    connect(pool, &UserSessionPool::userSessionIsAboutToBeDestroyed, this,
            [this](UserSession *session) {
                QTimer::singleShot(
                    0, this,
                    [this, userId = session->userId(), idHash = session->userSessionIdHash()] {
                        sendUserSessionDeletedEvent(userId, idHash);
                    });
            });
    connect(pool, &UserSessionPool::lastConnectionForUserSessionIsAboutToBeDestroyed, this,
            [this](UserSession *session) {
                QTimer::singleShot(0, this, [this, id = session->userSessionId()] {
                    sendUserSessionInfoUpdatedEvent(id);
                });
            });
}

void UserSessionInfoWatcher::sendUserSessionCreatedEvent(const QByteArray &userSessionId)
{
    const UserSession *session = m_server->userSessionPool()->userSessionById(userSessionId);
    if (session == nullptr)
        return;
    TcpConnectionFinder(m_server)
        .byUserId(session->userId())
        .sendToClients(client_server_protocol::UserSessionCreatedEvent(session->userSessionInfo()));
}

void UserSessionInfoWatcher::sendUserSessionInfoUpdatedEvent(const QByteArray &userSessionId)
{
    const UserSession *session = m_server->userSessionPool()->userSessionById(userSessionId);
    if (session == nullptr)
        return;
    TcpConnectionFinder(m_server)
        .byUserId(session->userId())
        .sendToClients(
            client_server_protocol::UserSessionInfoUpdatedEvent(session->userSessionInfo()));
}

void UserSessionInfoWatcher::sendUserSessionDeletedEvent(qint64 userId,
                                                         const QByteArray &userSessionIdHash)
{
    TcpConnectionFinder(m_server).byUserId(userId).sendToClients(
        client_server_protocol::UserSessionDeletedEvent(userSessionIdHash));
}
