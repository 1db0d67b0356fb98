#include "log_capture.h"
#include "options/push_notification_options.h"
#include "server_properties/server_property_engine.h"
#include "tests/push_test_bed.h"
#include "tokens/impl/push_token_manager.h"
#include "values/arg_list.h"

#include <QtTest>

#include <limits>

using namespace push_test;
using push_notification_sender_impl::PushTokenManager;
using test_support::LogCapture;

namespace {

// The token check's now: a whole second.
constexpr qint64 kNowMillis = Q_INT64_C(1700000000000);
constexpr qint64 kNowSeconds = kNowMillis / 1000;

qint64 fixedClock()
{
    return kNowMillis;
}

PushNotificationOptions pushOptions(bool enabled)
{
    ArgList args;
    args.appendBool(enabled);
    return PushNotificationOptions::fromByteArray(args.toByteArray());
}

const QString kSuccessLine = QStringLiteral(
    "Push tokens received successfully. Push notifications will work on Android and iOS devices.");

} // namespace

class TestPushTokenManager : public QObject
{
    Q_OBJECT

private:
    // Checks every 100 ms against the fixed clock. The token requests of each test carry a
    // query of their own, so that late requests of an earlier test do not count.
    PushServiceSettings quickSettings() const
    {
        PushServiceSettings settings = m_bed.settings();
        settings.setPushTokenServiceUrl(settings.pushTokenServiceUrl() + caseQuery());
        settings.setTokenCheckIntervalMillis(100);
        settings.setClock(&fixedClock);
        return settings;
    }

    QString caseQuery() const { return QStringLiteral("&case=%1").arg(m_case); }

    bool setTokenReply(const QByteArray &body, int status = 200)
    {
        return m_bed.production.setReply(kTokenServicePath, {status, body});
    }

    int tokenRequests() const
    {
        const QList<Http2TestServer::RecordedRequest> requests = m_bed.production.requests();
        return int(std::count_if(requests.begin(), requests.end(), [&](const auto &request) {
            return request.path.endsWith(caseQuery().toUtf8());
        }));
    }

    QString accessWarning() const
    {
        return "Can't access the pushtoken API at: \"" + m_bed.production.baseUrl() +
               kTokenServicePath +
               "\". Likely you need to open this address in the firewall. Push notifications "
               "for mobile clients will not work until this issue is resolved.";
    }

    PushTestBed m_bed;
    int m_case = 0;

private slots:
    void initTestCase() { QVERIFY(m_bed.start()); }

    void init()
    {
        m_bed.engine()->serverPropertyEngine()->setPushNotificationOptions(
            PushNotificationOptions::defaultOptions());
        ++m_case;
    }

    void enabledAtStartRequestsOnceAndTakesTheTokens()
    {
        QVERIFY(setTokenReply(tokensReply(kNowSeconds + 3600, kNowSeconds + 3600)));
        PushServiceSettings settings = quickSettings();
        settings.setTokenCheckIntervalMillis(60000);
        LogCapture capture;
        PushTokenManager manager(m_bed.engine(), settings, nullptr);
        QCOMPARE(tokenRequests(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(manager.apnsAccessToken(), kApnsBearerToken, 30000);
        QCOMPARE(manager.fcmAccessToken(), kFcmBearerToken);
        QTest::qWait(200);
        QCOMPARE(tokenRequests(), 1);
        const Http2TestServer::RecordedRequest request = m_bed.production.requests().last();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, (kTokenServicePath + kTokenServiceQuery + caseQuery()).toUtf8());
        QCOMPARE(capture.texts(), QStringList{kSuccessLine});
    }

    void checkRequestsForMissingOrExpiringTokens_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("requests");
        const qint64 fine = kNowSeconds + 3600;
        QTest::newRow("600 s left") << tokensReply(kNowSeconds + 600, kNowSeconds + 600) << false;
        QTest::newRow("APNs 599 s left") << tokensReply(kNowSeconds + 599, fine) << true;
        QTest::newRow("FCM 599 s left") << tokensReply(fine, kNowSeconds + 599) << true;
        QTest::newRow("FCM expired") << tokensReply(fine, kNowSeconds - 1) << true;
        QTest::newRow("APNs expired before any time")
            << tokensReply(Q_INT64_C(-9223372036854775), fine) << true;
        QTest::newRow("FCM expiring after any time")
            << tokensReply(fine, std::numeric_limits<qint64>::max()) << false;
        QTest::newRow("only FCM")
            << QByteArray(R"({"tokens":{"fcm":{"access_token":"f","expiration_time":)" +
                          QByteArray::number(fine) + "}}}")
            << true;
        QTest::newRow("APNs expiration missing")
            << QByteArray(R"({"tokens":{"apns":{"access_token":"a"},"fcm":{"access_token":"f",)"
                          R"("expiration_time":)" +
                          QByteArray::number(fine) + "}}}")
            << true;
        QTest::newRow("no tokens")
            << QByteArray(R"({"server_error":{"code":2,"details":"x"}})") << true;
    }

    void checkRequestsForMissingOrExpiringTokens()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, requests);
        QVERIFY(setTokenReply(reply));
        LogCapture capture;
        PushTokenManager manager(m_bed.engine(), quickSettings(), nullptr);
        if (requests) {
            QTRY_VERIFY_WITH_TIMEOUT(tokenRequests() >= 3, 30000);
            return;
        }
        // Checks before the first reply ask again: wait until every request is answered.
        int answered = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const int before = tokenRequests();
                QTest::qWait(300);
                answered = int(capture.texts().count(kSuccessLine));
                return answered > 0 && answered == before && tokenRequests() == before;
            },
            30000));
        QTest::qWait(500);
        QCOMPARE(tokenRequests(), answered);
    }

    void failedReplyKeepsTheTokens_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expectedLine");
        QTest::newRow("HTTP 500") << QByteArray("oops") << 500 << accessWarning();
        QTest::newRow("HTTP 404") << QByteArray(R"({"tokens":{}})") << 404 << accessWarning();
        QTest::newRow("not JSON") << QByteArray("<html>fcm-bearer-secret-0815</html>") << 200
                                  << "Invalid json \"illegal value\"";
    }

    void failedReplyKeepsTheTokens()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, expectedLine);
        QVERIFY(setTokenReply(tokensReply(kNowSeconds + 3600, kNowSeconds + 3600)));
        PushServiceSettings settings = quickSettings();
        settings.setTokenCheckIntervalMillis(60000);
        PushTokenManager manager(m_bed.engine(), settings, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(manager.apnsAccessToken(), kApnsBearerToken, 30000);

        QVERIFY(setTokenReply(body, status));
        LogCapture capture;
        manager.requestTokens();
        QTRY_COMPARE_WITH_TIMEOUT(capture.count(), 1, 30000);
        QTest::qWait(100);
        QCOMPARE(capture.texts(), QStringList{expectedLine});
        QCOMPARE(manager.apnsAccessToken(), kApnsBearerToken);
        QCOMPARE(manager.fcmAccessToken(), kFcmBearerToken);
    }

    void untrustedServiceGivesTheWarning()
    {
        m_bed.setTrusted(false);
        LogCapture capture;
        PushTokenManager manager(m_bed.engine(), quickSettings(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(capture.count(), 1, 30000);
        m_bed.setTrusted(true);
        QCOMPARE(capture.texts(QtWarningMsg), QStringList{accessWarning()});
        QVERIFY(manager.apnsAccessToken().isEmpty());
        QCOMPARE(tokenRequests(), 0);
    }

    void disablingStopsTheUpkeepAndKeepsTheTokens()
    {
        // Without an APNs token every check asks again while enabled.
        QVERIFY(setTokenReply(R"({"tokens":{"fcm":{"access_token":"f","expiration_time":1}}})"));
        PushTokenManager manager(m_bed.engine(), quickSettings(), nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(tokenRequests() >= 2, 30000);

        LogCapture capture;
        m_bed.engine()->serverPropertyEngine()->setPushNotificationOptions(pushOptions(false));
        QCOMPARE(capture.texts(), QStringList{"Push notifications disabled."});
        QTest::qWait(300);
        const int requestsWhenDisabled = tokenRequests();
        QTest::qWait(500);
        QCOMPARE(tokenRequests(), requestsWhenDisabled);
        QCOMPARE(manager.fcmAccessToken(), QByteArray("f"));

        m_bed.engine()->serverPropertyEngine()->setPushNotificationOptions(pushOptions(true));
        QTRY_VERIFY_WITH_TIMEOUT(tokenRequests() > requestsWhenDisabled, 30000);
    }

    void withoutServiceAddressNothingIsRequested()
    {
        PushServiceSettings settings = quickSettings();
        settings.setPushTokenServiceUrl(QString());
        LogCapture capture;
        PushTokenManager manager(m_bed.engine(), settings, nullptr);
        m_bed.engine()->serverPropertyEngine()->setPushNotificationOptions(pushOptions(false));
        m_bed.engine()->serverPropertyEngine()->setPushNotificationOptions(pushOptions(true));
        QTest::qWait(300);
        QCOMPARE(tokenRequests(), 0);
        QVERIFY(!manager.isServiceConfigured());
        QCOMPARE(capture.texts(QtWarningMsg),
                 QStringList{"No push token service address is configured. Push notifications "
                             "for mobile clients will not be sent."});
    }
};

QTEST_MAIN(TestPushTokenManager)
#include "tst_push_token_manager.moc"
