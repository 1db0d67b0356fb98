#include "dao/user_session_snapshot_dao.h"
#include "engine.h"
#include "sessions/user_session.h"
#include "sessions/user_session_expirer.h"
#include "sessions/user_session_pool.h"
#include "sessions/user_session_preserver.h"
#include "storage_cache.h"
#include "tests/server_test_context.h"

#include "log_capture.h"
#include "wait_until.h"
#include <QDateTime>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using server_core_test::TestServerContext;
using Snapshots = QList<UserSessionSnapshot>;

namespace {

constexpr int kWebTimeoutSec = 1800;
constexpr int kMobileTimeoutSec = 604800;

// Runs the work already posted to this thread's event loop.
bool runPostedWork()
{
    bool done = false;
    QTimer::singleShot(0, [&done] { done = true; });
    return test_support::waitUntil([&done] { return done; });
}

Snapshots sortedById(Snapshots snapshots)
{
    std::sort(snapshots.begin(), snapshots.end(),
              [](const auto &a, const auto &b) { return a.userSessionId() < b.userSessionId(); });
    return snapshots;
}

UserSessionSnapshot snapshot(const QByteArray &id, ClientType clientType,
                             qint64 lastAccessedUtcMillis, qint64 userId = 1)
{
    return UserSessionSnapshot(
        id, userId,
        UserSessionSnapshotProperties(clientType, QStringLiteral("device ") + id,
                                      QStringLiteral("voip ") + id, "key " + id, true),
        lastAccessedUtcMillis);
}

} // namespace

class TestUserSessionPreserver : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(!TestServerContext::identity().isNull());
        m_server = TestServerContext::withManagersAndRoomMates();
    }

    void cleanup()
    {
        m_preserver.reset();
        m_server.reset();
    }

    // Mobile sessions with a device token and web sessions get a snapshot at creation; the
    // VoIP field holds the push token for calls.
    void savedAtCreation_data()
    {
        QTest::addColumn<int>("clientTypeNumber");
        QTest::addColumn<QString>("deviceToken");
        QTest::addColumn<bool>("isSaved");
        QTest::addColumn<QString>("savedVoIpToken");

        const QString device = QStringLiteral("device-token");
        const QString voip = QStringLiteral("voip-token");
        QTest::newRow("android") << int(ClientType::Android) << device << true << device;
        QTest::newRow("ios") << int(ClientType::iOS) << device << true << voip;
        QTest::newRow("web without tokens") << int(ClientType::Web) << QString() << true << voip;
        QTest::newRow("android without device token")
            << int(ClientType::Android) << QString() << false << QString();
        QTest::newRow("ios without device token")
            << int(ClientType::iOS) << QString() << false << QString();
        for (ClientType desktop : {ClientType::Windows, ClientType::MacOS, ClientType::LinuxDesktop,
                                   ClientType::Unknown})
            QTest::newRow(qPrintable(desktop.name()))
                << desktop.toInt() << device << false << QString();
    }

    void savedAtCreation()
    {
        QFETCH(int, clientTypeNumber);
        const ClientType clientType = ClientType::fromInt(clientTypeNumber);
        QFETCH(QString, deviceToken);
        QFETCH(bool, isSaved);
        QFETCH(QString, savedVoIpToken);
        startPreserver();

        UserSession *session = m_server->userSessionPool()->createUserSession(
            2, makeUserSessionId(), clientType, deviceToken, QStringLiteral("voip-token"),
            "push key", true);
        if (!isSaved) {
            QCOMPARE(stored(), Snapshots());
            return;
        }
        const UserSessionSnapshot expected(session->userSessionId(), 2,
                                           UserSessionSnapshotProperties(clientType, deviceToken,
                                                                         savedVoIpToken, "push key",
                                                                         true),
                                           session->expirer()->lastActivityUtcMillis());
        QCOMPARE(stored(), Snapshots{expected});
        QCOMPARE(UserSessionPreserver::makeUserSessionSnapshot(session), expected);
    }

    // A new VoIP token or push key rewrites the snapshot at once; a session without one stays
    // without; an ended session loses its snapshot, the others keep theirs.
    void rewrittenAndDeleted()
    {
        startPreserver();
        UserSession *ios = m_server->createSession(1, ClientType::iOS, QStringLiteral("device"));
        UserSession *web = m_server->createSession(2, ClientType::Web);
        UserSession *bare = m_server->createSession(3, ClientType::Android);

        ios->setVoIpDeviceToken(QStringLiteral("new voip"));
        ios->setPushNotificationEncryptionKey("new key");
        bare->setVoIpDeviceToken(QStringLiteral("new voip"));
        bare->setPushNotificationEncryptionKey("new key");
        const UserSessionSnapshot iosSnapshot = UserSessionPreserver::makeUserSessionSnapshot(ios);
        QCOMPARE(iosSnapshot.properties().voIpDeviceToken(), QStringLiteral("new voip"));
        QCOMPARE(iosSnapshot.properties().pushNotificationEncryptionKey(), "new key");
        QCOMPARE(
            sortedById(stored()),
            sortedById(Snapshots{iosSnapshot, UserSessionPreserver::makeUserSessionSnapshot(web)}));

        delete ios;
        delete bare;
        QCOMPARE(stored(), Snapshots{UserSessionPreserver::makeUserSessionSnapshot(web)});
    }

    // The end of a session that is never stored leaves the store alone: its pass opens no
    // transaction, whose commit the answers and events of the pass would wait for.
    void endOfAnUnstoredSessionTouchesNoStore_data()
    {
        QTest::addColumn<int>("clientTypeNumber");
        QTest::addColumn<bool>("isStoreTouched");
        QTest::newRow("android without device token") << int(ClientType::Android) << true;
        QTest::newRow("web") << int(ClientType::Web) << true;
        for (ClientType desktop : {ClientType::Windows, ClientType::MacOS, ClientType::LinuxDesktop,
                                   ClientType::Unknown})
            QTest::newRow(qPrintable(desktop.name())) << desktop.toInt() << false;
    }

    void endOfAnUnstoredSessionTouchesNoStore()
    {
        QFETCH(int, clientTypeNumber);
        QFETCH(bool, isStoreTouched);
        startPreserver();
        UserSession *session = m_server->createSession(1, ClientType::fromInt(clientTypeNumber));
        QVERIFY(runPostedWork());
        QSignalSpy pending(m_server->engine(), &Engine::changesPending);
        delete session;
        QCOMPARE(pending.size(), isStoreTouched ? 1 : 0);
    }

    // The periodic save puts exactly the eligible live sessions in the store, with their
    // latest client activity.
    void saveAllReplaces()
    {
        startPreserver();
        UserSession *android =
            m_server->createSession(1, ClientType::Android, QStringLiteral("device"));
        UserSession *web = m_server->createSession(2, ClientType::Web);
        m_server->createSession(3, ClientType::Windows);
        dao()->insertUserSessionSnapshot(snapshot("gone", ClientType::Web, 5));
        const qint64 before = android->expirer()->lastActivityUtcMillis();
        QVERIFY(test_support::waitUntil(
            [before] { return QDateTime::currentMSecsSinceEpoch() > before; }));
        android->expirer()->touch();

        m_preserver->saveAllUserSessionSnapshots();
        const Snapshots expected{UserSessionPreserver::makeUserSessionSnapshot(android),
                                 UserSessionPreserver::makeUserSessionSnapshot(web)};
        QCOMPARE(sortedById(stored()), sortedById(expected));
        QVERIFY(expected.first().lastAccessedByClientUtcMillis() > before);
    }

    // On the first turn the unexpired snapshots become sessions again, whose snapshots are
    // stored anew from the restored sessions; expired ones and those of clients without a
    // timeout are dropped.
    void restored()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 mobileTimeout = qint64(kMobileTimeoutSec) * 1000;
        const qint64 webTimeout = qint64(kWebTimeoutSec) * 1000;
        const Snapshots kept{
            snapshot(QByteArray(32, 'a'), ClientType::Android, now - mobileTimeout + 60000),
            snapshot(QByteArray(32, 'i'), ClientType::iOS, now - mobileTimeout + 60000, 4),
            snapshot(QByteArray(32, 'w'), ClientType::Web, now - webTimeout + 60000, 2),
            snapshot(QByteArray(32, 'f'), ClientType::Web, std::numeric_limits<qint64>::max()),
        };
        const Snapshots dropped{
            snapshot(QByteArray(32, 'x'), ClientType::Android, now - mobileTimeout - 60000),
            snapshot(QByteArray(32, 'y'), ClientType::Web, now - webTimeout - 60000),
            snapshot(QByteArray(32, 'd'), ClientType::Windows, now),
        };
        for (const UserSessionSnapshot &each : kept + dropped)
            dao()->insertUserSessionSnapshot(each);

        test_support::LogCapture log;
        startPreserver();
        QCOMPARE(m_server->userSessionPool()->userSessionCount(), 0);
        QVERIFY(runPostedWork());

        UserSessionPool *pool = m_server->userSessionPool();
        QCOMPARE(pool->userSessionCount(), kept.size());
        for (const UserSessionSnapshot &each : kept) {
            const UserSession *session = pool->userSessionById(each.userSessionId());
            QVERIFY(session != nullptr);
            const UserSessionSnapshotProperties &properties = each.properties();
            QCOMPARE(session->userId(), each.userId());
            QCOMPARE(session->clientType(), properties.clientType());
            QCOMPARE(session->clientDeviceToken(), properties.clientDeviceToken());
            QCOMPARE(session->voIpDeviceToken(), properties.voIpDeviceToken());
            QCOMPARE(session->pushNotificationEncryptionKey(),
                     properties.pushNotificationEncryptionKey());
            QVERIFY(session->isClientSignedByProductionCertificate());
            QVERIFY(session->expirer()->lastActivityUtcMillis() >= now);
        }
        Snapshots expectedStore;
        for (const UserSessionSnapshot &each : kept)
            expectedStore.append(UserSessionPreserver::makeUserSessionSnapshot(
                pool->userSessionById(each.userSessionId())));
        QCOMPARE(sortedById(stored()), sortedById(expectedStore));
        QCOMPARE(log.texts(QtCriticalMsg),
                 QStringList{QStringLiteral(
                     "Timeout is not defined, consider the UserSessionSnapshot expired")});
        QVERIFY(
            log.texts(QtDebugMsg)
                .contains(QStringLiteral("4 UserSession-s restored from UserSessionSnapshot-s.")));
    }

    // A session made before the restore turn is not made again under its id, and keeps its
    // snapshot.
    void liveSessionNotRestoredTwice()
    {
        startPreserver();
        UserSession *web = m_server->createSession(2, ClientType::Web);
        QVERIFY(runPostedWork());
        QCOMPARE(m_server->userSessionPool()->userSessionCount(), 1);
        QCOMPARE(m_server->userSessionPool()->userSessionById(web->userSessionId()), web);
        QCOMPARE(stored(), Snapshots{UserSessionPreserver::makeUserSessionSnapshot(web)});
    }

    void nothingToRestore()
    {
        test_support::LogCapture log;
        startPreserver();
        QVERIFY(runPostedWork());
        QCOMPARE(m_server->userSessionPool()->userSessionCount(), 0);
        QVERIFY(!log.contains(QStringLiteral("restored")));
    }

private:
    void startPreserver()
    {
        m_preserver = std::make_unique<UserSessionPreserver>(m_server.get(), nullptr);
    }

    UserSessionSnapshotDao *dao()
    {
        return m_server->testEngine().storage()->userSessionSnapshotDao();
    }
    Snapshots stored() { return dao()->allUserSessionSnapshots(); }

    std::unique_ptr<TestServerContext> m_server;
    std::unique_ptr<UserSessionPreserver> m_preserver;
};

QTEST_GUILESS_MAIN(TestUserSessionPreserver)
#include "tst_user_session_preserver.moc"
