#include "sessions/user_session_expirer.h"

#include "logging/log_level_gate.h"
#include "server_context.h"
#include "timers/green_timer.h"

#include <QDateTime>
#include <QDebug>

namespace {

qint64 secondsToMillis(qint64 seconds)
{
    if (seconds <= 0)
        return 0;
    if (seconds >= kMaxSessionTimeoutMillis / 1000)
        return kMaxSessionTimeoutMillis;
    return seconds * 1000;
}

} // namespace

qint64 sessionTimeoutMillis(ClientType clientType, qint64 webApiSessionTimeoutSec,
                            qint64 mobileSessionTimeoutSec)
{
    if (clientType == ClientType::Web)
        return secondsToMillis(webApiSessionTimeoutSec);
    if (clientType.isMobile())
        return secondsToMillis(mobileSessionTimeoutSec);
    return -1;
}

UserSessionExpirer::UserSessionExpirer(const ClientType &clientType, const ServerContext *server,
                                       QObject *session)
    : QObject(session)
    , m_session(session)
    , m_clientType(clientType)
    , m_lastActivityUtcMillis(QDateTime::currentMSecsSinceEpoch())
{
    const qint64 timeout = sessionTimeoutMillis(clientType, server->webApiSessionTimeoutSec(),
                                                server->mobileSessionTimeoutSec());
    if (timeout == -1)
        return;
    m_expiryTimer = new GreenTimer(this);
    m_expiryTimer->setInterval(timeout);
    m_expiryTimer->setSingleShot(true);
    connect(m_expiryTimer, &GreenTimer::timeout, this, &UserSessionExpirer::onExpireTimeout);
    m_expiryTimer->start();
}

void UserSessionExpirer::touch()
{
    m_lastActivityUtcMillis = QDateTime::currentMSecsSinceEpoch();
    if (m_expiryTimer != nullptr)
        m_expiryTimer->start();
}

void UserSessionExpirer::onExpireTimeout()
{
    KELVO_DEBUG().noquote()
        << "The" << m_clientType.name()
        << "client UserSession will be deleted because it has expired by timeout.";
    m_session->deleteLater();
}
