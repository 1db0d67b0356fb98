#include "records/web_api_access_tokens.h"

#include "log_capture.h"
#include "values/arg_list.h"

#include <QCryptographicHash>
#include <QTest>
#include <QtGlobal>

#include <limits>

namespace {

QByteArray tokenBlob(qint64 userId, qint64 reservedValue, const QByteArray &token)
{
    return WebApiAccessToken(userId, reservedValue, token).toByteArray();
}

QByteArray setBlob(const QList<QByteArray> &tokenBlobs)
{
    ArgList args;
    for (const QByteArray &blob : tokenBlobs)
        args.appendByteArray(blob);
    return args.toByteArray();
}

} // namespace

class TestWebApiAccessTokens : public QObject
{
    Q_OBJECT

private slots:
    void emptySet()
    {
        test_support::LogCapture log;
        WebApiAccessTokens tokens;
        QVERIFY(WebApiAccessTokens::fromByteArray(QByteArray(), &tokens));
        QVERIFY(tokens.userIdToTokenMap().isEmpty());
        QCOMPARE(tokens.toByteArray(), QByteArray());
        QCOMPARE(tokens.toString(),
                 QStringLiteral("WebApiAccessTokens[m_userIdToTokenMap.size()=0]"));
        QCOMPARE(tokens.userIdByToken(QByteArray()), -1);
        QCOMPARE(tokens.userIdByToken("unknown"), -1);
        QCOMPARE(log.count(), 0);
    }

    void digestIsSha1()
    {
        const QByteArray secret = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        QCOMPARE(WebApiAccessToken::digest(secret),
                 QCryptographicHash::hash(secret, QCryptographicHash::Sha1));
        QCOMPARE(WebApiAccessToken::digest(secret).size(), 20);
    }

    void replacement()
    {
        const QByteArray oldToken = WebApiAccessToken::digest("old secret");
        const QByteArray newToken = WebApiAccessToken::digest("new secret");
        WebApiAccessTokens tokens;
        tokens.insert(WebApiAccessToken(7, -1, oldToken));
        tokens.insert(WebApiAccessToken(9, -1, WebApiAccessToken::digest("other")));
        tokens.insert(WebApiAccessToken(7, -1, newToken));
        QCOMPARE(tokens.userIdToTokenMap().size(), 2);
        QCOMPARE(tokens.userIdToTokenMap().value(7).token(), newToken);
        QCOMPARE(tokens.userIdByToken(newToken), 7);
        QCOMPARE(tokens.userIdByToken(oldToken), -1);
        QCOMPARE(tokens.userIdByToken(WebApiAccessToken::digest("other")), 9);
        // Only the digest is kept: the secret itself finds nobody.
        QCOMPARE(tokens.userIdByToken("new secret"), -1);
        QCOMPARE(tokens.toString(),
                 QStringLiteral("WebApiAccessTokens[m_userIdToTokenMap.size()=2]"));

        test_support::LogCapture log;
        tokens.insert(WebApiAccessToken());
        QCOMPARE(log.texts(QtCriticalMsg), QStringList{QStringLiteral("token.isNull()")});
        QCOMPARE(tokens.userIdToTokenMap().size(), 2);
    }

    // A secret finds its user through its digest until the expiry has passed; a negative
    // expiry never passes.
    void secretLookup_data()
    {
        QTest::addColumn<qint64>("expiryUtcMillis");
        QTest::addColumn<qint64>("nowUtcMillis");
        QTest::addColumn<bool>("isValid");
        QTest::newRow("never expires") << qint64(-1) << std::numeric_limits<qint64>::max() << true;
        QTest::newRow("before the expiry") << qint64(5000) << qint64(4999) << true;
        QTest::newRow("at the expiry") << qint64(5000) << qint64(5000) << true;
        QTest::newRow("after the expiry") << qint64(5000) << qint64(5001) << false;
        QTest::newRow("expiry at the epoch") << qint64(0) << qint64(1) << false;
    }

    void secretLookup()
    {
        QFETCH(qint64, expiryUtcMillis);
        QFETCH(qint64, nowUtcMillis);
        QFETCH(bool, isValid);
        const QByteArray secret = QByteArray::fromHex("8899aabbccddeeff0011223344556677");
        WebApiAccessTokens tokens;
        tokens.insert(WebApiAccessToken(7, expiryUtcMillis, WebApiAccessToken::digest(secret)));
        tokens.insert(WebApiAccessToken(9, -1, WebApiAccessToken::digest("other")));
        QCOMPARE(tokens.userIdBySecret(secret, nowUtcMillis), isValid ? 7 : -1);
        QCOMPARE(tokens.userIdBySecret(WebApiAccessToken::digest(secret), nowUtcMillis), -1);
        QCOMPARE(tokens.userIdBySecret(QByteArray(), nowUtcMillis), -1);
    }

    void roundTrip()
    {
        WebApiAccessTokens tokens;
        tokens.insert(WebApiAccessToken(12, -1, WebApiAccessToken::digest("a")));
        tokens.insert(WebApiAccessToken(3, 42, WebApiAccessToken::digest("b")));
        const WebApiAccessTokens readBack = WebApiAccessTokens::fromByteArray(tokens.toByteArray());
        QCOMPARE(readBack.userIdToTokenMap().keys(), (QList<qint64>{3, 12}));
        QCOMPARE(readBack.userIdToTokenMap().value(3).reservedValue(), 42);
        QCOMPARE(readBack.userIdToTokenMap().value(12).reservedValue(), -1);
        for (const WebApiAccessToken &token : tokens.userIdToTokenMap())
            QCOMPARE(readBack.userIdByToken(token.token()), token.userId());
        QCOMPARE(readBack.toByteArray(), tokens.toByteArray());
        // Ascending user ids, one ByteArray per token.
        QCOMPARE(tokens.toByteArray(),
                 setBlob({tokenBlob(3, 42, WebApiAccessToken::digest("b")),
                          tokenBlob(12, -1, WebApiAccessToken::digest("a"))}));
    }

    void singleToken()
    {
        QCOMPARE(WebApiAccessToken().toByteArray(), QByteArray());
        ArgList extra;
        extra.appendInt64(5);
        extra.appendInt64(-1);
        extra.appendByteArray("digest");
        extra.appendBool(true);
        const WebApiAccessToken token = WebApiAccessToken::fromByteArray(extra.toByteArray());
        QVERIFY(!token.isNull());
        QCOMPARE(token.userId(), 5);
        QCOMPARE(token.token(), QByteArray("digest"));

        test_support::LogCapture log;
        QVERIFY(WebApiAccessToken::fromByteArray(QByteArray()).isNull());
        QVERIFY(WebApiAccessToken::fromByteArray(QByteArray(2, char(0xff))).isNull());
        QCOMPARE(log.texts(QtCriticalMsg), QStringList(2, QStringLiteral("Wrong args")));
    }

    void damagedSets_data()
    {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QList<qint64>>("userIds");
        QTest::addColumn<int>("logCount");
        QTest::addColumn<QList<qint64>>("valueFormIds");

        ArgList twoEntries;
        twoEntries.appendInt64(2);
        twoEntries.appendInt64(-1);
        const QByteArray good1 = tokenBlob(1, -1, "t1");
        const QByteArray good3 = tokenBlob(3, -1, "t3");
        QTest::newRow("bad token skipped")
            << setBlob({good1, twoEntries.toByteArray(), good3}) << true << QList<qint64>{1, 3} << 1
            << QList<qint64>{1, 3};

        ArgList int64Entry;
        int64Entry.appendByteArray(good1);
        int64Entry.appendInt64(3);
        QTest::newRow("entry not ByteArray")
            << int64Entry.toByteArray() << false << QList<qint64>{100} << 1 << QList<qint64>();
        QTest::newRow("not an ArgList")
            << QByteArray(1, 0) << false << QList<qint64>{100} << 1 << QList<qint64>();
    }

    void damagedSets()
    {
        QFETCH(QByteArray, blob);
        WebApiAccessTokens tokens;
        tokens.insert(WebApiAccessToken(100, -1, "kept"));
        test_support::LogCapture log;
        QTEST(WebApiAccessTokens::fromByteArray(blob, &tokens), "read");
        QTEST(tokens.userIdToTokenMap().keys(), "userIds");
        QTEST(log.count(QtCriticalMsg), "logCount");
        QCOMPARE(log.texts().count(QStringLiteral("Wrong args")), log.count());
        QCOMPARE(tokens.userIdByToken("kept"), tokens.userIdToTokenMap().contains(100) ? 100 : -1);
        QTEST(WebApiAccessTokens::fromByteArray(blob).userIdToTokenMap().keys(), "valueFormIds");
    }
};

QTEST_GUILESS_MAIN(TestWebApiAccessTokens)
#include "tst_web_api_access_tokens.moc"
