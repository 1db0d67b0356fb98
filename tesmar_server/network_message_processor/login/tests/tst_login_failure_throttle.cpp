#include "login/impl/login_failure_throttle.h"

#include <QHostAddress>
#include <QtTest>

#include <memory>

using network_message_processor_impl::LoginFailureThrottle;

namespace {

constexpr qint64 kStart = 1000000;
constexpr qint64 kUnanswered = LoginFailureThrottle::unanswered;
const QHostAddress kAttacker(QStringLiteral("192.0.2.7"));
const QHostAddress kOther(QStringLiteral("198.51.100.9"));

} // namespace

// The counts and waits of failed logins, on a clock of the test's.
class TestLoginFailureThrottle : public QObject
{
    Q_OBJECT

private:
    qint64 m_now = kStart;
    std::unique_ptr<LoginFailureThrottle> m_throttle;

    // The waits of the failures, one after the other.
    QList<qint64> fail(int count, const QString &userName, const QHostAddress &address,
                       bool waitsForEachAnswer = false)
    {
        QList<qint64> waits;
        for (int i = 0; i < count; ++i) {
            waits.append(m_throttle->onLoginFailed(userName, address));
            if (waitsForEachAnswer)
                m_now += qMax<qint64>(waits.last(), 0) + 1;
        }
        return waits;
    }

private slots:
    void init()
    {
        m_now = kStart;
        m_throttle = std::make_unique<LoginFailureThrottle>(nullptr, [this] { return m_now; });
    }

    void waits_data()
    {
        QTest::addColumn<bool>("waitsForEachAnswer");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("one guess after the other")
            << true << QList<qint64>{0, 0, 0, 0, 0, 500, 1000, 2000, 4000, 8000, 8000, 8000};
        // Guesses sent side by side wait in turn, up to the backlog.
        QTest::newRow("side by side")
            << false << QList<qint64>{0,     0,     0,     0,           0,          500,
                                      1500,  3500,  7500,  15500,       23500,      31500,
                                      39500, 47500, 55500, kUnanswered, kUnanswered};
    }

    void waits()
    {
        QFETCH(bool, waitsForEachAnswer);
        QFETCH(QList<qint64>, expected);
        QCOMPARE(fail(int(expected.size()), QStringLiteral("alice"), kAttacker, waitsForEachAnswer),
                 expected);
    }

    // Only the failures of the last window count.
    void window()
    {
        const qint64 first = m_now;
        fail(LoginFailureThrottle::freeFailures, QStringLiteral("alice"), QHostAddress());
        m_now = first + LoginFailureThrottle::failureWindowMillis - 1;
        QCOMPARE(m_throttle->onLoginFailed(QStringLiteral("alice"), QHostAddress()), 500);
        m_now = first + LoginFailureThrottle::failureWindowMillis;
        QCOMPARE(m_throttle->onLoginFailed(QStringLiteral("alice"), QHostAddress()), 0);
    }

    // The name counts in any letter case and from any address, the address for any name; a
    // success clears the name's count only.
    void namesAndAddresses()
    {
        fail(LoginFailureThrottle::freeFailures, QStringLiteral("Alice"), kAttacker);
        QCOMPARE(m_throttle->onLoginFailed(QStringLiteral("alice"), kOther), 500);
        m_now += 1000;
        QCOMPARE(m_throttle->onLoginFailed(QStringLiteral("mallory"), kAttacker), 500);
        QCOMPARE(m_throttle->onLoginFailed(QStringLiteral("bob"), kOther), 0);

        m_throttle->onLoginSucceeded(QStringLiteral("ALICE"));
        QCOMPARE(m_throttle->onLoginFailed(QStringLiteral("alice"), kOther), 0);
        m_now += 1000;
        QCOMPARE(m_throttle->onLoginFailed(QStringLiteral("alice"), kAttacker), 1000);
    }

    // An IPv4 address mapped into IPv6 is the same address.
    void mappedAddress()
    {
        for (int i = 0; i < LoginFailureThrottle::freeFailures; ++i) {
            m_throttle->onLoginFailed(QStringLiteral("user%1").arg(i),
                                      QHostAddress(QStringLiteral("::ffff:203.0.113.5")));
        }
        QCOMPARE(m_throttle->onLoginFailed(QStringLiteral("carol"),
                                           QHostAddress(QStringLiteral("203.0.113.5"))),
                 500);
    }

    // A flood of names or addresses pushes out the least recently failed.
    void bound()
    {
        const qsizetype max = LoginFailureThrottle::maxTrackedKeys;
        LoginFailureThrottle &throttle = *m_throttle;
        for (int i = 0; i < LoginFailureThrottle::freeFailures; ++i)
            throttle.onLoginFailed(QStringLiteral("alice"), QHostAddress());
        for (qsizetype i = 1; i < max; ++i)
            throttle.onLoginFailed(QStringLiteral("name%1").arg(i), QHostAddress());
        QCOMPARE(throttle.trackedUserNameCount(), max);
        // Still there, and now the latest.
        QCOMPARE(throttle.onLoginFailed(QStringLiteral("alice"), QHostAddress()), 500);
        for (qsizetype i = 0; i < max; ++i)
            throttle.onLoginFailed(QStringLiteral("other%1").arg(i), QHostAddress());
        QCOMPARE(throttle.trackedUserNameCount(), max);
        QCOMPARE(throttle.onLoginFailed(QStringLiteral("alice"), QHostAddress()), 0);

        for (qsizetype i = 0; i <= max; ++i)
            throttle.onLoginFailed(QStringLiteral("bob"), QHostAddress(quint32(0x0A000000 + i)));
        QCOMPARE(throttle.trackedAddressCount(), max);
    }
};

QTEST_GUILESS_MAIN(TestLoginFailureThrottle)
#include "tst_login_failure_throttle.moc"
