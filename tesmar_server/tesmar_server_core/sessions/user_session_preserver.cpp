/*
 * Ties the stored snapshots to the life of the sessions in the pool: pool signals save or delete
 * single snapshots, a timer rewrites the whole set, and a one-time restore turns snapshots back
 * into sessions. The restore has to come before the first timed save, which would otherwise
 * replace snapshots not yet read. Restored sessions pass through the same userSessionCreated
 * signal as new ones and are thereby saved again.
 */
#include "sessions/user_session_preserver.h"

#include "engine.h"
#include "logging/log_level_gate.h"
#include "server_context.h"
#include "sessions/user_session.h"
#include "sessions/user_session_expirer.h"
#include "sessions/user_session_pool.h"
#include "timers/green_timer.h"
#include "user_sessions/user_session_snapshot_engine.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace {

constexpr qint64 kSaveAllIntervalMillis = 60000;

} // namespace

UserSessionPreserver::UserSessionPreserver(ServerContext *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
    UserSessionPool *pool = m_server->userSessionPool();
    connect(pool, &UserSessionPool::userSessionCreated, this,
            &UserSessionPreserver::saveUserSessionSnapshot);
    connect(pool, &UserSessionPool::userSessionClientDeviceTokenChanged, this,
            &UserSessionPreserver::saveUserSessionSnapshot);
    connect(pool, &UserSessionPool::userSessionVoIpDeviceTokenChanged, this,
            &UserSessionPreserver::saveUserSessionSnapshot);
    connect(pool, &UserSessionPool::userSessionPushNotificationEncryptionKeyChanged, this,
            &UserSessionPreserver::saveUserSessionSnapshot);
    connect(pool, &UserSessionPool::userSessionIsAboutToBeDestroyed, this,
            &UserSessionPreserver::deleteUserSessionSnapshot);

    m_timer = new GreenTimer(this);
    connect(m_timer, &GreenTimer::timeout, this,
            &UserSessionPreserver::saveAllUserSessionSnapshots);
    m_timer->setInterval(kSaveAllIntervalMillis);
    m_timer->start();
    // Waits for the event loop, so that objects built after this one in the same turn can connect
    // to the pool before restored sessions are announced.
    QTimer::singleShot(0, this, &UserSessionPreserver::restoreUserSessionsFromSnapshots);
}

bool UserSessionPreserver::isSnapshotEligible(const UserSession *session)
{
    const ClientType clientType = session->clientType();
    return (clientType.isMobile() && !session->clientDeviceToken().isEmpty()) ||
           clientType == ClientType::Web;
}

// The time stored is that of the last activity, not of the save, so the repeated saves do not
// prolong the life of an idle session.
UserSessionSnapshot UserSessionPreserver::makeUserSessionSnapshot(const UserSession *session)
{
    return UserSessionSnapshot(
        session->userSessionId(), session->userId(),
        UserSessionSnapshotProperties(session->clientType(), session->clientDeviceToken(),
                                      session->pushTokenForCalls(),
                                      session->pushNotificationEncryptionKey(),
                                      session->isClientSignedByProductionCertificate()),
        session->expirer()->lastActivityUtcMillis());
}

// The limit itself still counts as alive. With a timeoutMillis of 1,800,000 and a current time of
// 10,000,000, the limit is 8,200,000: a snapshot last accessed then is kept, one from 8,199,999
// has expired.
bool UserSessionPreserver::isUserSessionSnapshotExpired(const UserSessionSnapshot &snapshot) const
{
    const qint64 timeoutMillis = sessionTimeoutMillis(snapshot.properties().clientType(),
                                                      m_server->webApiSessionTimeoutSec(),
                                                      m_server->mobileSessionTimeoutSec());
    if (timeoutMillis == -1) {
        qCritical() << "Timeout is not defined, consider the UserSessionSnapshot expired";
        return true;
    }
    // Compared this way round so that a stored time far in the future cannot overflow.
    return snapshot.lastAccessedByClientUtcMillis() <
           QDateTime::currentMSecsSinceEpoch() - timeoutMillis;
}

void UserSessionPreserver::saveUserSessionSnapshot(UserSession *session)
{
    // An ineligible session is passed over, not deleted: a snapshot it already has stays until the
    // next full save.
    if (isSnapshotEligible(session))
        m_server->engine()->userSessionSnapshotEngine()->saveUserSessionSnapshot(
            makeUserSessionSnapshot(session));
}

void UserSessionPreserver::deleteUserSessionSnapshot(UserSession *session)
{
    // Sessions of other clients are never stored, and a call to the store would open a
    // transaction for nothing.
    const ClientType clientType = session->clientType();
    // Tests the type alone and not isSnapshotEligible, since a mobile session without a token now
    // may have been saved while it had one.
    if (!clientType.isMobile() && clientType != ClientType::Web)
        return;
    m_server->engine()->userSessionSnapshotEngine()->deleteUserSessionSnapshot(
        session->userSessionId());
}

void UserSessionPreserver::saveAllUserSessionSnapshots()
{
    QList<UserSessionSnapshot> snapshots;
    for (const UserSession *session : m_server->userSessionPool()->allUserSessions()) {
        if (isSnapshotEligible(session))
            snapshots.append(makeUserSessionSnapshot(session));
    }
    // The list takes the place of the whole stored set, so snapshots of sessions that ended or are
    // no longer eligible drop out. The call is made for an empty list too.
    m_server->engine()->userSessionSnapshotEngine()->replaceAllUserSessionSnapshots(snapshots);
}

void UserSessionPreserver::restoreUserSessionsFromSnapshots()
{
    const QList<UserSessionSnapshot> snapshots =
        m_server->engine()->userSessionSnapshotEngine()->takeAllUserSessionSnapshots();
    UserSessionPool *pool = m_server->userSessionPool();
    int restoredCount = 0;
    for (const UserSessionSnapshot &snapshot : snapshots) {
        // A session made before this turn is live already: it keeps its snapshot and is not
        // made a second time under the same id.
        if (UserSession *live = pool->userSessionById(snapshot.userSessionId())) {
            saveUserSessionSnapshot(live);
            continue;
        }
        // Comes after the check for a live session, which is kept however old its stored snapshot
        // is.
        if (isUserSessionSnapshotExpired(snapshot))
            continue;
        const UserSessionSnapshotProperties &properties = snapshot.properties();
        // The pool emits userSessionCreated during this call, and the slot connected in the
        // constructor saves the session's snapshot again.
        pool->createUserSession(snapshot.userId(), snapshot.userSessionId(),
                                properties.clientType(), properties.clientDeviceToken(),
                                properties.voIpDeviceToken(),
                                properties.pushNotificationEncryptionKey(),
                                properties.isClientSignedByProductionCertificate());
        ++restoredCount;
    }
    if (restoredCount > 0)
        KELVO_DEBUG() << restoredCount << "UserSession-s restored from UserSessionSnapshot-s.";
}
