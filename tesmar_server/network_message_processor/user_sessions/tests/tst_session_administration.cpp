#include "dao/user_session_snapshot_dao.h"
#include "https_exchange.h"
#include "messages/connection/init_connection_request.h"
#include "messages/connection/init_connection_response.h"
#include "messages/user_administration/renew_web_api_access_token_request.h"
#include "messages/user_administration/renew_web_api_access_token_response.h"
#include "messages/user_events/user_session_created_event.h"
#include "messages/user_events/user_session_deleted_event.h"
#include "messages/user_sessions/delete_user_session_request.h"
#include "messages/user_sessions/delete_user_session_response.h"
#include "messages/user_sessions/user_session_infos_request.h"
#include "messages/user_sessions/user_session_infos_response.h"
#include "tests/server_test_bed.h"

#include <QDateTime>
#include <QtTest>

#include <algorithm>

using namespace client_server_protocol;
using processor_test::ServerTestBed;
using test_support::NativeTestClient;

namespace {

const QString kDeviceToken = QStringLiteral("device-token-Qm4Zr81");

template <class Message>
std::unique_ptr<Message> take(NativeTestClient &client, NetworkMessageType type)
{
    return std::unique_ptr<Message>(static_cast<Message *>(client.takeMessage(type).release()));
}

// On a new connection, kept in the client when one is given.
InitConnectionResponse::Status bindConnection(ServerTestBed &bed, const QByteArray &id,
                                              std::unique_ptr<NativeTestClient> *kept = nullptr)
{
    std::unique_ptr<NativeTestClient> client = bed.connect();
    if (client == nullptr)
        return InitConnectionResponse::Status(-1);
    client->send(InitConnectionRequest(client->nextRequestId(), id));
    const auto response =
        take<InitConnectionResponse>(*client, NetworkMessageType::InitConnectionResponse);
    if (kept != nullptr)
        *kept = std::move(client);
    return response ? response->status() : InitConnectionResponse::Status(-1);
}

std::unique_ptr<UserSessionInfosResponse> sessionInfos(NativeTestClient &client, qint64 userId)
{
    client.send(UserSessionInfosRequest(client.nextRequestId(), userId));
    return take<UserSessionInfosResponse>(client, NetworkMessageType::UserSessionInfosResponse);
}

ResponseError deleteSession(NativeTestClient &client, const QByteArray &idHash)
{
    client.send(DeleteUserSessionRequest(client.nextRequestId(), idHash));
    const auto response =
        take<DeleteUserSessionResponse>(client, NetworkMessageType::DeleteUserSessionResponse);
    return response ? response->error() : ResponseError(QStringLiteral("no response"));
}

// Skips the session events about other sessions.
template <class Event>
bool receivesEventFor(NativeTestClient &client, NetworkMessageType type, const QByteArray &idHash)
{
    while (const std::unique_ptr<Event> event = take<Event>(client, type)) {
        if constexpr (std::is_same_v<Event, UserSessionDeletedEvent>) {
            if (event->userSessionIdHash() == idHash)
                return true;
        } else if (event->userSessionInfo().userSessionIdHash() == idHash) {
            return true;
        }
    }
    return false;
}

QByteArray renewToken(NativeTestClient &client, qint64 targetUserId, qint64 expireUtcInMillis)
{
    client.send(
        RenewWebApiAccessTokenRequest(client.nextRequestId(), targetUserId, expireUtcInMillis));
    const auto response = take<RenewWebApiAccessTokenResponse>(
        client, NetworkMessageType::RenewWebApiAccessTokenResponse);
    return response ? response->webApiAccessToken() : QByteArray();
}

// The status line of a web API request with the token.
QByteArray webApiStatus(const ServerTestBed &bed, const QByteArray &token)
{
    const QByteArray answer = test_support::httpsExchange(
        bed.port(),
        "GET /api/v1/users HTTP/1.1\r\nAuthorization: Bearer " + token.toHex() + "\r\n\r\n");
    return answer.left(answer.indexOf("\r\n"));
}

QList<UserSessionSnapshot> storedSnapshots(ServerTestBed &bed)
{
    QList<UserSessionSnapshot> snapshots =
        bed.storage()->userSessionSnapshotDao()->allUserSessionSnapshots();
    std::sort(snapshots.begin(), snapshots.end(),
              [](const auto &a, const auto &b) { return a.userId() < b.userId(); });
    return snapshots;
}

} // namespace

// Sessions kept across a restart of the server program, and the session administration
// requests, through a running server.
class TestSessionAdministration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bed.addUser(1, QStringLiteral("alice"));
        m_bed.addUser(2, QStringLiteral("bob"));
        m_bed.addUser(3, QStringLiteral("carol"), true);
        QVERIFY(m_bed.start());
    }

    // A mobile session with a device token and a web session are stored at login and come back
    // after a restart with their ids, tokens and flags; the client rebinds without a new
    // login. A desktop session is never stored; an expired snapshot is dropped at start.
    void sessionsSurviveARestart()
    {
        ServerTestBed bed;
        bed.addUser(1, QStringLiteral("alice"));
        bed.addUser(2, QStringLiteral("bob"));
        bed.addUser(3, QStringLiteral("carol"));
        const QByteArray expiredId(32, 'x');
        bed.storage()->userSessionSnapshotDao()->insertUserSessionSnapshot(
            UserSessionSnapshot(expiredId, 3,
                                UserSessionSnapshotProperties(ClientType::Android, kDeviceToken,
                                                              kDeviceToken, QByteArray(), false),
                                QDateTime::currentMSecsSinceEpoch() - 604800000 - 60000));
        QVERIFY(bed.start());
        QByteArray mobileId;
        QByteArray webId;
        QByteArray desktopId;
        QVERIFY(bed.login(QStringLiteral("alice"), ClientType::Android, kDeviceToken, &mobileId));
        // A web session ends with its last connection.
        auto web = bed.login(QStringLiteral("bob"), ClientType::Web, QString(), &webId);
        QVERIFY(web);
        QVERIFY(
            bed.login(QStringLiteral("carol"), ClientType::LinuxDesktop, kDeviceToken, &desktopId));
        QCOMPARE(bed.process().stop(), 0);
        web.reset();

        const QList<UserSessionSnapshot> stored = storedSnapshots(bed);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).userSessionId(), mobileId);
        QCOMPARE(stored.at(0).userId(), 1);
        QCOMPARE(stored.at(0).properties(),
                 UserSessionSnapshotProperties(ClientType::Android, kDeviceToken, kDeviceToken,
                                               QByteArray(), false));
        QCOMPARE(stored.at(1).userSessionId(), webId);
        QCOMPARE(stored.at(1).properties().clientType(), ClientType::Web);

        QVERIFY(bed.start());
        std::unique_ptr<NativeTestClient> mobile;
        QCOMPARE(bindConnection(bed, mobileId, &mobile), InitConnectionResponse::Success);
        const auto infos = sessionInfos(*mobile, 1);
        QVERIFY(infos);
        QCOMPARE(infos->userSessionInfos().size(), 1);
        QCOMPARE(infos->userSessionInfos().first().userSessionIdHash(),
                 userSessionIdHash(mobileId));
        QCOMPARE(infos->userSessionInfos().first().clientType(), ClientType::Android);
        QCOMPARE(bindConnection(bed, webId, &web), InitConnectionResponse::Success);
        QCOMPARE(bindConnection(bed, desktopId), InitConnectionResponse::NoSuchUserSessionError);
        QCOMPARE(bindConnection(bed, expiredId), InitConnectionResponse::NoSuchUserSessionError);
        QCOMPARE(bed.process().stop(), 0);

        // Stored again from the restored sessions.
        const QList<UserSessionSnapshot> again = storedSnapshots(bed);
        QCOMPARE(again.size(), 2);
        QCOMPARE(again.at(0).userSessionId(), mobileId);
        QCOMPARE(again.at(0).properties(), stored.at(0).properties());
        QCOMPARE(again.at(1).userSessionId(), webId);
        for (const QByteArray &id : {mobileId, webId})
            QVERIFY(!bed.process().output().contains(QString::fromLatin1(id.toHex())));
    }

    // The user's other sessions hear of a new session and of its end; a non-administrator
    // cannot end another user's session, an administrator can, an unknown hash is no error.
    void sessionEventsAndDeletion()
    {
        auto desktop = m_bed.login(QStringLiteral("alice"));
        QVERIFY(desktop);
        QByteArray mobileId;
        auto mobile =
            m_bed.login(QStringLiteral("alice"), ClientType::iOS, kDeviceToken, &mobileId);
        QVERIFY(mobile);
        const QByteArray mobileHash = userSessionIdHash(mobileId);
        QVERIFY(receivesEventFor<UserSessionCreatedEvent>(
            *desktop, NetworkMessageType::UserSessionCreatedEvent, mobileHash));

        auto bob = m_bed.login(QStringLiteral("bob"));
        QVERIFY(bob);
        const ResponseError refused = deleteSession(*bob, mobileHash);
        QCOMPARE(refused.errorCode(), ResponseErrorCode::CommonError);
        QCOMPARE(refused.errorText(), QStringLiteral("Permission denied."));
        QCOMPARE(deleteSession(*bob, QByteArray(20, 'u')).errorCode(), ResponseErrorCode::NoError);
        QVERIFY(mobile->isConnected());

        auto carol = m_bed.login(QStringLiteral("carol"));
        QVERIFY(carol);
        const auto listed = sessionInfos(*carol, 1);
        QVERIFY(listed);
        QCOMPARE(listed->error().errorCode(), ResponseErrorCode::NoError);
        QCOMPARE(listed->userId(), 1);
        QCOMPARE(listed->userSessionInfos().size(), 2);
        QVERIFY(std::any_of(listed->userSessionInfos().begin(), listed->userSessionInfos().end(),
                            [&](const UserSessionInfo &info) {
                                return info.userSessionIdHash() == mobileHash &&
                                       info.clientType() == ClientType::iOS;
                            }));

        QCOMPARE(deleteSession(*carol, mobileHash).errorCode(), ResponseErrorCode::NoError);
        QVERIFY(mobile->waitForDisconnected());
        QVERIFY(receivesEventFor<UserSessionDeletedEvent>(
            *desktop, NetworkMessageType::UserSessionDeletedEvent, mobileHash));
        const auto remaining = sessionInfos(*desktop, 1);
        QVERIFY(remaining);
        QCOMPARE(remaining->userSessionInfos().size(), 1);
    }

    // Own sessions, and for a non-administrator no one else's.
    void sessionInfosOfAnotherUser()
    {
        auto bob = m_bed.login(QStringLiteral("bob"));
        QVERIFY(bob);
        const auto own = sessionInfos(*bob, 2);
        QVERIFY(own);
        QCOMPARE(own->error().errorCode(), ResponseErrorCode::NoError);
        QVERIFY(!own->userSessionInfos().isEmpty());
        const qint32 requestId = bob->nextRequestId();
        bob->send(UserSessionInfosRequest(requestId, 1));
        QCOMPARE(ServerTestBed::answerErrorText(*bob, requestId),
                 QStringLiteral("Permission denied."));
    }

    // A renewed token opens the web API until its expiry; the user's next renewal ends it.
    // Another user's token is renewed by an administrator only.
    void webApiAccessTokens()
    {
        auto carol = m_bed.login(QStringLiteral("carol"));
        QVERIFY(carol);
        const QByteArray first = renewToken(*carol, 1, -1);
        QCOMPARE(first.size(), 16);
        QCOMPARE(webApiStatus(m_bed, first), QByteArray("HTTP/1.1 404 Not Found"));
        const QByteArray second =
            renewToken(*carol, 1, QDateTime::currentMSecsSinceEpoch() + 3600000);
        QCOMPARE(second.size(), 16);
        QCOMPARE(webApiStatus(m_bed, first), QByteArray("HTTP/1.1 401 Unauthorized"));
        QCOMPARE(webApiStatus(m_bed, second), QByteArray("HTTP/1.1 404 Not Found"));
        const QByteArray expired = renewToken(*carol, 2, QDateTime::currentMSecsSinceEpoch() - 1);
        QCOMPARE(expired.size(), 16);
        QCOMPARE(webApiStatus(m_bed, expired), QByteArray("HTTP/1.1 401 Unauthorized"));
        QCOMPARE(webApiStatus(m_bed, second), QByteArray("HTTP/1.1 404 Not Found"));

        auto bob = m_bed.login(QStringLiteral("bob"));
        QVERIFY(bob);
        const qint32 requestId = bob->nextRequestId();
        bob->send(RenewWebApiAccessTokenRequest(requestId, 1, -1));
        QVERIFY(ServerTestBed::answerErrorText(*bob, requestId).startsWith("Permission denied"));
        QCOMPARE(webApiStatus(m_bed, second), QByteArray("HTTP/1.1 404 Not Found"));
        for (const QByteArray &token : {first, second, expired})
            QVERIFY(!m_bed.process().output().contains(QString::fromLatin1(token.toHex())));
    }

private:
    ServerTestBed m_bed;
};

QTEST_GUILESS_MAIN(TestSessionAdministration)
#include "tst_session_administration.moc"
