#pragma once

#include "login/impl/login_failure_counts.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QHostAddress;

namespace network_message_processor_impl {

// Slows the guessing of passwords without locking anybody out. Failed logins are counted per
// user name (in any letter case) and per source address over the last failureWindowMillis;
// after freeFailures of them for the name or the address, the answer of each further failure
// waits, from firstDelayMillis doubling up to maxDelayMillis, and the delayed answers of one name
// or address go out one after the other, so that guesses sent side by side wait in turn. A
// failure whose answer would wait more than maxBacklogMillis is not answered. A successful login
// clears the count of its user name, not that of its address. At most maxTrackedKeys names and
// as many addresses are kept. One per request processing; main thread only.
class LoginFailureThrottle : public QObject
{
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    static constexpr int freeFailures = 5;
    static constexpr qint64 failureWindowMillis = 15 * 60 * 1000;
    static constexpr qint64 firstDelayMillis = 500;
    static constexpr qint64 maxDelayMillis = 8000;
    static constexpr qint64 maxBacklogMillis = 60000;
    // Per kind: an attacker who tries a million names or addresses pushes out the oldest.
    static constexpr qsizetype maxTrackedKeys = 8192;
    // The wait of a failure that gets no answer.
    static constexpr qint64 unanswered = -1;

    explicit LoginFailureThrottle(QObject *parent = nullptr, Clock clock = Clock());

    // Counts a failed login of the name from the address (a null address for none) and gives
    // how many milliseconds from now its answer waits, or unanswered.
    qint64 onLoginFailed(const QString &userName, const QHostAddress &address);
    void onLoginSucceeded(const QString &userName);

    qsizetype trackedUserNameCount() const { return m_userNames.size(); }
    qsizetype trackedAddressCount() const { return m_addresses.size(); }

private:
    Clock m_clock;
    LoginFailureCounts m_userNames{maxTrackedKeys};
    LoginFailureCounts m_addresses{maxTrackedKeys};
};

} // namespace network_message_processor_impl
