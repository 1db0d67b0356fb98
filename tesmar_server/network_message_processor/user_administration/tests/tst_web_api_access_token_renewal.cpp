#include "dao/user_dao.h"
#include "engine_test_support.h"
#include "log_capture.h"
#include "messages/user_administration/renew_web_api_access_token_response.h"
#include "records/web_api_access_tokens.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "storage_cache.h"
#include "storage_test_support.h"
#include "user_administration/impl/renew_web_api_access_token_request_handler.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QtTest>

using client_server_protocol::RenewWebApiAccessTokenRequest;
using client_server_protocol::RenewWebApiAccessTokenResponse;
using network_message_processor_impl::RenewWebApiAccessTokenRequestHandler;

// The renewal handler over a server in this process: the permission check, which lets the
// request through, is not its concern.
class TestWebApiAccessTokenRenewal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (qint64 userId : {1, 2})
            m_engine.storage()->userDao()->insertOrReplaceUser(
                storage_test::testUser(userId, QStringLiteral("user%1").arg(userId)));
        m_server = std::make_unique<TesmarServer>(
            TesmarServerConfig(HostPort("127.0.0.1", 0), false, QString(), 60, 60),
            m_engine.engine(), nullptr);
    }

    void cleanupTestCase() { m_server.reset(); }

    // 16 random bytes handed out, their SHA-1 digest kept with the asked expiry; a renewal
    // ends the user's previous token and leaves other users' tokens.
    void renewal()
    {
        test_support::LogCapture capture;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const QByteArray other = renew(1, -1);
        const QByteArray first = renew(2, -1);
        QCOMPARE(first.size(), 16);
        WebApiAccessToken stored = tokens().userIdToTokenMap().value(2);
        QCOMPARE(stored.token(), QCryptographicHash::hash(first, QCryptographicHash::Sha1));
        QCOMPARE(stored.reservedValue(), -1);
        QCOMPARE(tokens().userIdBySecret(first, now), 2);

        const qint64 expiry = now + 3600000;
        const QByteArray second = renew(2, expiry);
        QCOMPARE(second.size(), 16);
        QVERIFY(second != first);
        stored = tokens().userIdToTokenMap().value(2);
        QCOMPARE(stored.token(), QCryptographicHash::hash(second, QCryptographicHash::Sha1));
        QCOMPARE(stored.reservedValue(), expiry);
        QCOMPARE(tokens().userIdBySecret(first, now), -1);
        QCOMPARE(tokens().userIdBySecret(second, now), 2);
        QCOMPARE(tokens().userIdBySecret(second, expiry + 1), -1);
        QCOMPARE(tokens().userIdBySecret(other, now), 1);
        QCOMPARE(tokens().userIdToTokenMap().size(), 2);
        for (const QByteArray &token : {other, first, second})
            QVERIFY(!capture.contains(QString::fromLatin1(token.toHex())));
    }

    // Logged, answered with no token, nothing stored.
    void unknownTarget()
    {
        test_support::LogCapture capture;
        const auto before = tokens().userIdToTokenMap();
        QCOMPARE(renew(9, -1), QByteArray());
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{"User not found by userId=9."});
        QCOMPARE(tokens().userIdToTokenMap().keys(), before.keys());
    }

private:
    QByteArray renew(qint64 targetUserId, qint64 expireUtcInMillis)
    {
        RenewWebApiAccessTokenRequestHandler handler(
            RenewWebApiAccessTokenRequest(5, targetUserId, expireUtcInMillis));
        handler.init(1, m_server.get(), QByteArray(), QByteArray());
        const auto response = handler.handle();
        const auto *renewed = dynamic_cast<const RenewWebApiAccessTokenResponse *>(response.get());
        if (renewed == nullptr || renewed->requestId() != 5 ||
            renewed->error().errorCode() != client_server_protocol::ResponseErrorCode::NoError)
            return QByteArray("unexpected response");
        return renewed->webApiAccessToken();
    }

    WebApiAccessTokens tokens()
    {
        return m_engine.engine()->serverPropertyEngine()->webApiAccessTokens();
    }

    engine_test::TestEngine m_engine;
    std::unique_ptr<TesmarServer> m_server;
};

QTEST_GUILESS_MAIN(TestWebApiAccessTokenRenewal)
#include "tst_web_api_access_token_renewal.moc"
