/*
 * Logs clients in to a running server, sends a message and checks what comes back. The data rows
 * pair a user and a message with the expected type and text of the answer, and answers() runs once
 * for each row. A separate test looks for the denial in the server's output. Both use the one
 * server that initTestCase starts after adding the users.
 */
#include "messages/connection/handshake_response.h"
#include "messages/connection/server_error_event.h"
#include "messages/invitations/send_invite_request.h"
#include "messages/permissions/set_basic_global_permissions_request.h"
#include "messages/rooms/delete_room_request.h"
#include "messages/server_administration/server_health_request.h"
#include "tests/server_test_bed.h"
#include "wire/response.h"

#include <QSharedPointer>
#include <QtTest>

using namespace client_server_protocol;
using processor_test::ServerTestBed;

using MessagePointer = QSharedPointer<NetworkMessage>;
// Lets a QVariant carry the pointer, which addColumn and QFETCH depend on. The pointer is a shared
// one because values in a QVariant must be copyable, which a unique_ptr is not.
Q_DECLARE_METATYPE(MessagePointer)

// The permission rules and their answers, through a running server.
class TestRequestDispatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bed.addUser(1, QStringLiteral("alice"), true);
        // Added without the flag that alice gets; the rows expect bob to be refused for lack of
        // admin rights.
        m_bed.addUser(2, QStringLiteral("bob"));
        QVERIFY(m_bed.start());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<MessagePointer>("message");
        QTest::addColumn<int>("answerType");
        QTest::addColumn<QString>("answerText");
        // Otherwise the text goes on with the message's debug text.
        QTest::addColumn<bool>("isWholeText");

        const QString adminRightsRequired = "Permission denied: Admin rights required.";
        QTest::newRow("admin request by a user")
            << "bob" << MessagePointer(new SetBasicGlobalPermissionsRequest(5, GlobalPermissions()))
            << int(NetworkMessageType::SetBasicGlobalPermissionsResponse) << adminRightsRequired
            << true;
        // The same denial as in the row above, but it arrives as an event, so answers() compares
        // its text and no request id.
        QTest::newRow("admin request by a user, no error response")
            << "bob" << MessagePointer(new ServerHealthRequest(5))
            << int(NetworkMessageType::ServerErrorEvent) << adminRightsRequired << true;
        // The rule lets alice through, so the answer comes from the step after the permission
        // check.
        QTest::newRow("granted request without a handler")
            << "alice" << MessagePointer(new SendInviteRequest(5, 1, 2))
            << int(NetworkMessageType::ServerErrorEvent) << "Unhandled case: 248" << true;
        // The test adds no room, so the lookup of room 1 fails and the rule denies the request
        // even to alice.
        QTest::newRow("watcher over a missing room")
            << "alice" << MessagePointer(new DeleteRoomRequest(5, 1))
            << int(NetworkMessageType::DeleteRoomResponse)
            << "Permission denied: Room not found by roomId=1." << true;
        // A response type has no handler entry and so no rule, and the check denies it although
        // bob is logged in.
        QTest::newRow("response sent by a client")
            << "bob"
            << MessagePointer(new HandshakeResponse(5, ResponseError(), 21, 21, HostPort(),
                                                    QByteArray(16, 'i'),
                                                    NetworkMessageType::allValues()))
            << int(NetworkMessageType::ServerErrorEvent)
            << "Permission denied: PermissionManager: Unexpected NetworkMessage: HandshakeResponse"
            << false;
    }

    // A denied request with a response class gets that response with its id and the error;
    // anything else an error event.
    void answers()
    {
        QFETCH(QString, userName);
        QFETCH(MessagePointer, message);
        QFETCH(int, answerType);
        QFETCH(QString, answerText);
        QFETCH(bool, isWholeText);
        auto client = m_bed.login(userName);
        QVERIFY(client);
        client->send(*message);
        // The column holds the type as an int, so it is narrowed to 16 bits before the conversion
        // back to a type.
        const std::unique_ptr<NetworkMessage> answer =
            client->takeMessage(NetworkMessageType::fromInt16Value(qint16(answerType)));
        QVERIFY(answer);
        QString text;
        // The casts are unchecked: a row's answer type has to be a response or ServerErrorEvent,
        // since any other event would be read as the wrong class.
        if (answer->isResponse()) {
            const auto &response = static_cast<const Response &>(*answer);
            // Each row builds its message with id 5, so a new row has to use 5 as well.
            QCOMPARE(response.requestId(), 5);
            QCOMPARE(response.error().errorCode(), ResponseErrorCode::CommonError);
            text = response.error().errorText();
        } else {
            text = static_cast<const ServerErrorEvent &>(*answer).explanation();
        }
        if (isWholeText)
            QCOMPARE(text, answerText);
        else
            QVERIFY2(text.startsWith(answerText), qPrintable(text));
    }

    void denialIsLogged()
    {
        auto client = m_bed.login(QStringLiteral("bob"));
        QVERIFY(client);
        client->send(ServerHealthRequest(client->nextRequestId()));
        QVERIFY(client->takeMessage(NetworkMessageType::ServerErrorEvent));
        // The log line names the operation and the user, which the answer to the client leaves
        // out, and quotes the reason without the full stop that ends the answer's text.
        QVERIFY(m_bed.process().waitForOutput(
            "Permission denied, operation 'ServerHealthRequest', user 'bob', denial reason: "
            "'Admin rights required'"));
    }

private:
    ServerTestBed m_bed;
};

QTEST_GUILESS_MAIN(TestRequestDispatch)
#include "tst_request_dispatch.moc"
