#pragma once

#include "enums/client_type.h"

#include <QObject>
#include <QtGlobal>

#include <limits>

class GreenTimer;
class ServerContext;

// Ends its session when a web or mobile client stays silent for longer than the configured
// timeout; sessions of other clients never expire. Main thread only.
class UserSessionExpirer : public QObject
{
    Q_OBJECT

public:
    // The session, of the client type, is parent and subject.
    UserSessionExpirer(const ClientType &clientType, const ServerContext *server, QObject *session);

    // Records client activity; a running expiry countdown starts over.
    void touch();
    // UTC milliseconds of construction or of the latest touch.
    qint64 lastActivityUtcMillis() const { return m_lastActivityUtcMillis; }
    // Null for a session that never expires.
    const GreenTimer *expiryTimer() const { return m_expiryTimer; }

public slots:
    void onExpireTimeout();

private:
    QObject *m_session;
    ClientType m_clientType;
    qint64 m_lastActivityUtcMillis;
    GreenTimer *m_expiryTimer = nullptr;
};

// The idle time after which a session of the client type ends, -1 for never. Seconds become
// milliseconds in 64 bits, a negative timeout counts as 0 and one beyond kMaxSessionTimeoutMillis
// is clamped to it.
qint64 sessionTimeoutMillis(ClientType clientType, qint64 webApiSessionTimeoutSec,
                            qint64 mobileSessionTimeoutSec);

// Far beyond any real timeout, and small enough for a timer deadline on the monotonic clock.
inline constexpr qint64 kMaxSessionTimeoutMillis = std::numeric_limits<qint64>::max() / 4;
