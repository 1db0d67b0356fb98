/*
 * Tests the pool of pending codes without a server or any waiting. The pool asks a function for
 * the time, and the tests pass one that returns m_now, so moving that field ages the entries at
 * once. Each test builds its own pool, and cleanup() turns the clock back between tests.
 */
#include "self_registration/impl/email_address_verification_data_pool.h"

#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using network_message_processor_impl::EmailAddressVerificationData;
using network_message_processor_impl::EmailAddressVerificationDataPool;

namespace {

// Where the test clock starts; the tests depend on differences from it, not on the value itself.
constexpr qint64 kStart = 1800000000000;

} // namespace

// The pending codes, on a clock of the test's.
class TestEmailAddressVerificationDataPool : public QObject
{
    Q_OBJECT

private slots:
    void codes()
    {
        // The lambda reads m_now at each call, so a later assignment also moves the time for a
        // pool that already exists.
        EmailAddressVerificationDataPool pool(nullptr, [this] { return m_now; });
        const EmailAddressVerificationData first = pool.createData("gina", "gina@example.org");
        const EmailAddressVerificationData second = pool.createData("hank", "hank@example.org");
        static const QRegularExpression code(QStringLiteral("^[0-9A-F]{16}$"));
        QVERIFY2(code.match(first.verificationCode()).hasMatch(),
                 qPrintable(first.verificationCode()));
        QVERIFY(code.match(second.verificationCode()).hasMatch());
        QVERIFY(first.verificationCode() != second.verificationCode());
        // The entry is stamped by the injected clock, which the age checks further down rely on.
        QCOMPARE(first.creationUtcMillis(), kStart);
        QVERIFY(!first.isNull());
    }

    // One entry per user name and per address; lookups compare the name exactly.
    void replacement()
    {
        EmailAddressVerificationDataPool pool(nullptr, [this] { return m_now; });
        pool.createData("gina", "gina@example.org");
        pool.createData("gina", "gina2@example.org");
        QCOMPARE(pool.findDataByUserName("gina").emailAddress(),
                 QStringLiteral("gina2@example.org"));
        const EmailAddressVerificationData hank = pool.createData("hank", "gina2@example.org");
        QVERIFY(pool.findDataByUserName("gina").isNull());
        QCOMPARE(pool.findDataByUserName("hank").verificationCode(), hank.verificationCode());
        QVERIFY(pool.findDataByUserName("Hank").isNull());
        // An entry that shares neither name nor address leaves hank's alone.
        pool.createData("ivan", "ivan@example.org");
        QVERIFY(!pool.findDataByUserName("hank").isNull());
    }

    void boundedNumberOfEntries()
    {
        EmailAddressVerificationDataPool pool(nullptr, [this] { return m_now; });
        const qsizetype max = EmailAddressVerificationDataPool::maxEntries;
        // Runs to max inclusive and so makes max + 1 entries: the last one pushes out the oldest,
        // "0", while "1" stays.
        for (qsizetype i = 0; i <= max; ++i)
            pool.createData(QString::number(i), QString::number(i) + "@example.org");
        QVERIFY(pool.findDataByUserName("0").isNull());
        QVERIFY(!pool.findDataByUserName("1").isNull());
        QVERIFY(!pool.findDataByUserName(QString::number(max)).isNull());
    }

    // The limit itself still counts as valid: an age of 300000 ms is found, 300001 ms is not.
    void validity_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("isFound");
        QTest::newRow("299999 ms") << qint64(299999) << true;
        QTest::newRow("300000 ms, the last valid millisecond") << qint64(300000) << true;
        QTest::newRow("300001 ms") << qint64(300001) << false;
    }

    // Lookups check the age themselves, whenever the sweep last ran.
    void validity()
    {
        QFETCH(qint64, age);
        QFETCH(bool, isFound);
        EmailAddressVerificationDataPool pool(nullptr, [this] { return m_now; });
        pool.createData("gina", "gina@example.org");
        m_now = kStart + age;
        QCOMPARE(!pool.findDataByUserName("gina").isNull(), isFound);
    }

    // Swept entries are gone for good, even for a clock that goes back.
    void sweep()
    {
        EmailAddressVerificationDataPool pool(nullptr, [this] { return m_now; });
        pool.createData("gina", "gina@example.org");
        // One millisecond past the validity, the first moment at which the sweep may drop the
        // entry.
        m_now = kStart + EmailAddressVerificationDataPool::validityMillis + 1;
        pool.service();
        // At kStart the entry's age would be 0 and pass the check in the lookup, so a null result
        // proves that service() removed it.
        m_now = kStart;
        QVERIFY(pool.findDataByUserName("gina").isNull());
    }

    // On a real interval: a 0 ms timer would keep the thread busy.
    void sweepTimer()
    {
        EmailAddressVerificationDataPool pool;
        const auto *timer = pool.findChild<QTimer *>();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), EmailAddressVerificationDataPool::serviceIntervalMillis);
    }

    // Qt Test runs this after each data row too, so every row of validity() creates its entry at
    // kStart.
    void cleanup() { m_now = kStart; }

private:
    qint64 m_now = kStart;
};

QTEST_GUILESS_MAIN(TestEmailAddressVerificationDataPool)
#include "tst_email_address_verification_data_pool.moc"
