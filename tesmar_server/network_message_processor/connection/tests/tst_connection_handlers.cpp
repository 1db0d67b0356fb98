/*
 * Drives one running server through real client connections and checks the answers to handshake,
 * ping, session binding and logout. The tests share that server, so its sessions and its log
 * output carry over from one to the next. Whether a connection is bound is not read directly but
 * inferred from the error that a probe request gets back. The last test closes connections at
 * three stages and looks for the session's end in the server's output.
 */
#include "messages/connection/handshake_request.h"
#include "messages/connection/handshake_response.h"
#include "messages/connection/init_connection_request.h"
#include "messages/connection/init_connection_response.h"
#include "messages/connection/logout_request.h"
#include "messages/connection/logout_response.h"
#include "messages/connection/ping_request.h"
#include "messages/connection/ping_response.h"
#include "messages/connection/server_error_event.h"
#include "messages/invitations/send_invite_request.h"
#include "tests/server_test_bed.h"
#include "wait_until.h"

#include <QDateTime>
#include <QtTest>

using namespace client_server_protocol;
using processor_test::bindConnection;
using processor_test::ServerTestBed;
using processor_test::take;
using test_support::NativeTestClient;

namespace {

// The answer to a request that only a session may send: the login-first text, or
// "Unhandled case: 248" on a connection bound to a session.
QString sessionProbe(NativeTestClient &client)
{
    // Works because this request has no handler: without a session the dispatcher stops at the
    // login check, with one it falls through to the unhandled case. An empty result means that no
    // event came, which matches neither text.
    client.send(SendInviteRequest(client.nextRequestId(), 10, 2));
    const auto event = take<ServerErrorEvent>(client, NetworkMessageType::ServerErrorEvent);
    return event ? event->explanation() : QString();
}

} // namespace

// Handshake, ping, binding a connection to a session and logout, through a running server.
class TestConnectionHandlers : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests; if it fails, Qt Test runs none of them.
    void initTestCase()
    {
        m_bed.addUser(1, QStringLiteral("alice"));
        m_bed.addUser(2, QStringLiteral("bob"));
        QVERIFY(m_bed.start());
    }

    void handshake_data()
    {
        // The rows take the one supported version and its neighbours on both sides. An empty
        // errorText stands for a version that is accepted.
        QTest::addColumn<qint32>("version");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("21") << 21 << QString();
        QTest::newRow("20") << 20
                            << "Unsupported protocol version provided by client: 20; while server "
                               "expects protocol version from 21 to 21";
        QTest::newRow("22") << 22
                            << "Unsupported protocol version provided by client: 22; while server "
                               "expects protocol version from 21 to 21";
    }

    // Answered for every version; the connection stays open and the id stays the same.
    void handshake()
    {
        QFETCH(qint32, version);
        QFETCH(QString, errorText);
        // Connects without the handshake, so that the one below is the first on this connection.
        auto client = m_bed.connect(false);
        QVERIFY(client);
        const auto response = client->handshake(true, version);
        QVERIFY(response);
        QCOMPARE(response->error().errorText(), errorText);
        QCOMPARE(response->error().errorCode(),
                 errorText.isEmpty() ? ResponseErrorCode::NoError : ResponseErrorCode::CommonError);
        QCOMPARE(response->minProtocolVersionSupportedByServer(), 21);
        QCOMPARE(response->maxProtocolVersionSupportedByServer(), 21);
        QVERIFY(response->redirectHostPort().isNull());
        QCOMPARE(response->tesmarServerId().size(), 16);
        // The object lives through all rows: the first row stores the id and the later ones are
        // compared with it, so a server that made a new id per connection would fail at the second
        // row.
        if (m_serverId.isEmpty())
            m_serverId = response->tesmarServerId();
        QCOMPARE(response->tesmarServerId(), m_serverId);
        QCOMPARE(response->networkMessageTypesSupportedByServer(), NetworkMessageType::allValues());
        // Pins the number of types; a type added to the shared list would pass the comparison
        // above unnoticed.
        QCOMPARE(response->networkMessageTypesSupportedByServer().size(), 296);
        // A second handshake on the same connection is answered too.
        QCOMPARE(client->handshake()->error().errorCode(), ResponseErrorCode::NoError);
        QVERIFY(client->isConnected());
    }

    void pingBeforeLogin()
    {
        auto client = m_bed.connect(false);
        QVERIFY(client);
        // Client and server run on one machine and read the same clock, so the server's time must
        // lie between a reading before the request and one after the answer.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        client->send(PingRequest(7, 123456789, 40));
        const auto response = take<PingResponse>(*client, NetworkMessageType::PingResponse);
        QVERIFY(response);
        QCOMPARE(response->requestId(), 7);
        QCOMPARE(response->clientTimestampUtcInMillis(), 123456789);
        QVERIFY(response->serverTimestampUtcInMillis() >= before);
        QVERIFY(response->serverTimestampUtcInMillis() <= QDateTime::currentMSecsSinceEpoch());
        // The handler writes this line when a connection carries an id that the pool does not
        // know. Here the id is empty, so that branch must not be entered.
        QVERIFY(!m_bed.process().output().contains("UserSession not found"));
    }

    // Status 0 only when the connection is bound to that session afterwards.
    void initConnection()
    {
        QByteArray aliceSession;
        QByteArray bobSession;
        // Both clients stay in scope to the end of the test: a session that loses its last
        // connection would end, and the bindings below would find nothing.
        auto alice = m_bed.login(QStringLiteral("alice"), ClientType::LinuxDesktop, QString(),
                                 &aliceSession);
        auto bob =
            m_bed.login(QStringLiteral("bob"), ClientType::LinuxDesktop, QString(), &bobSession);
        QVERIFY(alice && bob);

        auto client = m_bed.connect();
        QVERIFY(client);
        // The empty id is refused before the pool is asked; the 32-byte one below gets as far as
        // the lookup and is not found.
        QCOMPARE(bindConnection(*client, QByteArray()),
                 InitConnectionResponse::NoSuchUserSessionError);
        QCOMPARE(bindConnection(*client, QByteArray(32, 'x')),
                 InitConnectionResponse::NoSuchUserSessionError);
        // A refused binding must leave the connection without a session.
        QVERIFY(
            sessionProbe(*client).startsWith("You need to login first to perform this action: "));

        QCOMPARE(bindConnection(*client, aliceSession), InitConnectionResponse::Success);
        QCOMPARE(sessionProbe(*client), QStringLiteral("Unhandled case: 248"));
        // Repeating the binding changes nothing and still succeeds, as the status compares ids.
        // Bob's session exists too, but the connection keeps alice's id, hence UnknownError rather
        // than NoSuchUserSessionError.
        QCOMPARE(bindConnection(*client, aliceSession), InitConnectionResponse::Success);
        QCOMPARE(bindConnection(*client, bobSession), InitConnectionResponse::UnknownError);
    }

    // The session ends with every connection bound to it.
    void logout()
    {
        // Without a session the logout is stopped by the dispatcher and gets an event, not a
        // LogoutResponse.
        auto unbound = m_bed.connect();
        QVERIFY(unbound);
        unbound->send(LogoutRequest(unbound->nextRequestId()));
        const auto event = take<ServerErrorEvent>(*unbound, NetworkMessageType::ServerErrorEvent);
        QVERIFY(event);
        QVERIFY(event->explanation().startsWith(
            "You need to login first to perform this action: LogoutRequest"));

        QByteArray sessionId;
        auto first =
            m_bed.login(QStringLiteral("alice"), ClientType::LinuxDesktop, QString(), &sessionId);
        // Joins the session by its id alone, so that logout has a connection to close besides the
        // one that asks for it.
        auto second = m_bed.connect();
        QVERIFY(first && second);
        QCOMPARE(bindConnection(*second, sessionId), InitConnectionResponse::Success);

        const qint32 requestId = first->nextRequestId();
        first->send(LogoutRequest(requestId));
        // The answer has to reach the client before the session's end closes the connection.
        const auto response = take<LogoutResponse>(*first, NetworkMessageType::LogoutResponse);
        QVERIFY(response);
        QCOMPARE(response->requestId(), requestId);
        QCOMPARE(response->error().errorCode(), ResponseErrorCode::NoError);
        QVERIFY(first->waitForDisconnected());
        QVERIFY(second->waitForDisconnected());
        // The id must be gone from the pool as well: closed connections alone would not show that
        // the session ended.
        auto later = m_bed.connect();
        QVERIFY(later);
        QCOMPARE(bindConnection(*later, sessionId), InitConnectionResponse::NoSuchUserSessionError);
    }

    // A client that ends its TLS session and waits for the server's answer is let go at
    // once, in every phase; a session that only it held ends with it.
    void tlsSessionEndClosesAtOnce_data()
    {
        QTest::addColumn<int>("phase");
        QTest::newRow("before the first bytes") << 0;
        QTest::newRow("after the handshake") << 1;
        QTest::newRow("logged in") << 2;
    }

    void tlsSessionEndClosesAtOnce()
    {
        QFETCH(int, phase);
        QByteArray sessionId;
        // Phase 0 connects without a handshake, phase 1 with one, and phase 2 logs in and keeps
        // the session id for the check at the end.
        std::unique_ptr<NativeTestClient> client =
            phase == 2 ? m_bed.login(QStringLiteral("bob"), ClientType::LinuxDesktop, QString(),
                                     &sessionId)
                       : m_bed.connect(phase == 1);
        QVERIFY(client);
        // Counts over the whole output so far. Bob also logs in in initConnection, so finding the
        // line once proves nothing; the count has to rise above the value taken before the close.
        const auto sessionsEnded = [this] {
            return m_bed.process().output().count("UserSession destroyed for user \"bob\"");
        };
        const qsizetype sessionsEndedBefore = sessionsEnded();
        // The server gives up on a silent client after 10 s and on a connection after 31.5 s.
        QVERIFY(client->endTlsSessionAndWaitForClose(3000));
        if (phase == 2) {
            // The line comes from another process and may arrive after the socket has closed, so
            // it is waited for.
            QVERIFY(test_support::waitUntil([&] { return sessionsEnded() > sessionsEndedBefore; },
                                            3000));
            auto later = m_bed.connect();
            QVERIFY(later);
            QCOMPARE(bindConnection(*later, sessionId),
                     InitConnectionResponse::NoSuchUserSessionError);
        }
    }

private:
    ServerTestBed m_bed;
    // Server id seen by the first handshake row, empty until then.
    QByteArray m_serverId;
};

// Needs no display, as it runs on QCoreApplication. The include below is required because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestConnectionHandlers)
#include "tst_connection_handlers.moc"
