/*
 * Logs a client in through an in-process server, then builds a handler for a pre-login request on
 * that same connection and checks that it finds the connection but carries no user or session.
 */
#include "connections/tcp_connection_finder.h"
#include "dispatch/impl/request_handler_factories.h"
#include "handlers/request_handler.h"
#include "messages/connection/ping_request.h"
#include "tests/in_process_processor.h"

#include <QtTest>

#include <memory>

using namespace client_server_protocol;
using processor_test::InProcessProcessor;

class TestRequestHandler : public QObject
{
    Q_OBJECT

private slots:
    // A pre-login handler knows the connection, not the session it is bound to.
    void preLoginHandlerOnALoggedInConnection()
    {
        InProcessProcessor bed;
        bed.addUser(1, QStringLiteral("alice"));
        QByteArray userSessionId;
        auto client = bed.login(QStringLiteral("alice"), &userSessionId);
        QVERIFY(client);
        const TcpConnectionList connections =
            TcpConnectionFinder(&bed.server()).byUserSessionId(userSessionId);
        // Guards the calls of first() below, which need a non-empty list.
        QCOMPARE(connections.size(), 1);

        // process() is not called, so the handler does not delete itself and the test owns it.
        // Declared after bed, it is destroyed before the server it refers to.
        std::unique_ptr<RequestHandler> handler(
            network_message_processor_impl::createStatelessRequestHandler(
                PingRequest(1, 0, 0), &bed.server(), connections.first()->id()));
        QVERIFY(handler);
        QCOMPARE(handler->tcpConnection(), connections.first());
        QCOMPARE(handler->userId(), -1);
        QVERIFY(handler->userSessionId().isEmpty());
        QVERIFY(handler->userSession() == nullptr);
    }
};

QTEST_GUILESS_MAIN(TestRequestHandler)
#include "tst_request_handler.moc"
