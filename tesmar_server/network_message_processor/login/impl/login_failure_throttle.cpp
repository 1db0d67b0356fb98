#include "login/impl/login_failure_throttle.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QHostAddress>

#include <algorithm>

namespace network_message_processor_impl {

namespace {

using Throttle = LoginFailureThrottle;

// The failures a key needs to remember: enough to tell every delay up to the longest.
constexpr qsizetype rememberedFailures()
{
    qsizetype count = Throttle::freeFailures + 1;
    for (qint64 delay = Throttle::firstDelayMillis; delay < Throttle::maxDelayMillis; delay *= 2)
        ++count;
    return count;
}

// The wait of a failure that follows the given number within the window.
qint64 delayMillisAfter(qsizetype earlierFailures)
{
    qint64 delay = Throttle::firstDelayMillis;
    for (qsizetype i = Throttle::freeFailures;
         i < earlierFailures && delay < Throttle::maxDelayMillis; ++i)
        delay *= 2;
    return std::min(delay, Throttle::maxDelayMillis);
}

// Of a fixed size, whatever the length of the name a peer sends.
QByteArray userNameKey(const QString &userName)
{
    return QCryptographicHash::hash(userName.toLower().toUtf8(), QCryptographicHash::Sha256);
}

// An IPv4 address counts once, also when it comes mapped into IPv6.
QByteArray addressKey(const QHostAddress &address)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return (isIpv4 ? QHostAddress(ipv4) : address).toString().toLatin1();
}

} // namespace

LoginFailureThrottle::LoginFailureThrottle(QObject *parent, Clock clock)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDeadlineTimer::current().deadline(); }))
{
}

qint64 LoginFailureThrottle::onLoginFailed(const QString &userName, const QHostAddress &address)
{
    const qint64 now = m_clock();
    QList<LoginFailureCounts::Entry *> delaying;
    qint64 answerMillis = now;
    const auto count = [&](LoginFailureCounts &counts, const QByteArray &key) {
        LoginFailureCounts::Entry &entry =
            counts.addFailure(key, now, failureWindowMillis, rememberedFailures());
        const qsizetype earlierFailures = entry.failureMillis.size() - 1;
        if (earlierFailures < freeFailures)
            return;
        delaying.append(&entry);
        answerMillis = std::max(answerMillis, std::max(now, entry.nextAnswerMillis) +
                                                  delayMillisAfter(earlierFailures));
    };
    count(m_userNames, userNameKey(userName));
    if (!address.isNull())
        count(m_addresses, addressKey(address));
    if (answerMillis - now > maxBacklogMillis)
        return unanswered;
    for (LoginFailureCounts::Entry *entry : std::as_const(delaying))
        entry->nextAnswerMillis = answerMillis;
    return answerMillis - now;
}

void LoginFailureThrottle::onLoginSucceeded(const QString &userName)
{
    m_userNames.remove(userNameKey(userName));
}

} // namespace network_message_processor_impl
