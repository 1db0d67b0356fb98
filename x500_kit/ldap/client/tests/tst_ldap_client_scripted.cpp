/*
 * Drives the LDAP client over a real loopback connection against a server object living in the
 * same process, so that each test chooses the exact bytes and their timing. The client's calls
 * produce requests, which the server reduces to pairs of message id and operation number. The
 * tests compare these pairs, send back hand-built envelopes, and then check states, results and
 * log texts. Client and server share one thread, so nothing moves unless a wait runs the event
 * loop. A test first connects, or connects and binds, through the shared helpers; an ordinary bind
 * takes message id 1, which is why later requests start at 2.
 */
#include "client/impl/ldap_client_impl.h"
#include "client/ldap_client.h"
#include "hex_bytes.h"
#include "log_capture.h"
#include "messages/impl/ldap_envelope.h"
#include "tests/ldap_test_util.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <limits>
#include <memory>

using test_support::hexBytes;
using test_support::LogCapture;

namespace {

// Operation numbers as they stand in the tag of a response. The numbers of requests differ: in the
// tests below a search arrives as 3 and a delete as 10.
constexpr quint32 bindResponse = 1;
constexpr quint32 searchResultEntry = 4;
constexpr quint32 searchResultDone = 5;
constexpr quint32 deleteResponse = 11;

// What the tests compare of a request. The defaults remain for parts that could not be decoded, so
// such a message is still counted.
struct Request {
    qint32 messageId = -1;
    quint32 protocolOp = 0;
    friend bool operator==(const Request &, const Request &) = default;
};

// A directory server that answers what the test tells it to, for one connection.
class ScriptedServer
{
public:
    // Port 0 lets the system pick a free port, which port() then reports, so test runs do not
    // compete for a fixed one.
    ScriptedServer() { m_server.listen(QHostAddress::LocalHost, 0); }

    quint16 port() const { return m_server.serverPort(); }

    // Blocks without running the event loop, so the client must have begun connecting before this
    // is called. send(), close() and the request waits use the socket set here and need this to
    // have succeeded.
    bool waitForConnection()
    {
        if (!m_server.waitForNewConnection(30000))
            return false;
        m_socket.reset(m_server.nextPendingConnection());
        // The pending connection is a child of the listening server. Clearing the parent leaves
        // the unique_ptr as its only owner.
        m_socket->setParent(nullptr);
        // Turns off the joining of small writes, so that the single octets of sendSplit() go out
        // on their own.
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }

    // Waits until the client has sent this many requests in all.
    QList<Request> waitForRequests(int count)
    {
        // The count includes requests returned by earlier calls, because the list is never
        // emptied. On timeout the list comes back as it is, possibly shorter, so callers must
        // check what they get.
        QDeadlineTimer deadline(30000);
        while (m_requests.size() < count && !deadline.hasExpired()) {
            // The wait also runs the client's side of the connection, which lives in this thread;
            // a blocking read here would starve it.
            QTest::qWait(5);
            m_received += m_socket->readAll();
            for (;;) {
                // Takes complete envelopes off the front of the buffer until none is left. An
                // incomplete one stays in m_received for the next read, and one read may hold
                // several requests.
                const ldap_impl::LDAPEnvelope envelope =
                    ldap_impl::LDAPEnvelope::takeFromByteArray(m_received);
                if (envelope.isNull())
                    break;
                // The message id, then the operation's identifier.
                Asn1ArgList message;
                QByteArray operation;
                Request request;
                if (Asn1ArgList::fromByteArray(envelope.contents(), &message) &&
                    message.getInteger(0, &request.messageId) &&
                    message.getElement(1, true, &operation))
                    request.protocolOp = Asn1Tag::fromBytes(operation).number();
                m_requests.append(request);
            }
        }
        return m_requests;
    }

    // Reads until the client closes the connection; true when it sent nothing more.
    bool waitForClose()
    {
        // Bytes left over from waitForRequests() count as well. A request that arrived but was
        // never waited for therefore makes the result false.
        QDeadlineTimer deadline(30000);
        while (m_socket->state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
            QTest::qWait(5);
            m_received += m_socket->readAll();
        }
        // Data that arrived together with the disconnect can still be read after the state has
        // changed, so one last read is needed before the emptiness check.
        m_received += m_socket->readAll();
        return m_socket->state() != QAbstractSocket::ConnectedState && m_received.isEmpty();
    }

    void send(const QByteArray &bytes)
    {
        m_socket->write(bytes);
        // Hands the bytes to the system now instead of at the next turn of the event loop.
        // Envelopes joined in one call can reach the client in a single read.
        m_socket->flush();
    }

    // One octet at a time, each in its own turn of the event loop.
    void sendSplit(const QByteArray &bytes)
    {
        for (char octet : bytes) {
            send(QByteArray(1, octet));
            QTest::qWait(1);
        }
    }

    void close() { m_socket->close(); }

private:
    QTcpServer m_server;
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_received;
    QList<Request> m_requests;
};

} // namespace

namespace QTest {
// Lets a failed QCOMPARE print a request as id and operation, such as 2/3 for a search with id 2.
// Qt Test frees the text with delete[], so it has to come from qstrdup.
template <> char *toString(const Request &request)
{
    return qstrdup(QByteArray::number(request.messageId) + "/" +
                   QByteArray::number(request.protocolOp));
}
} // namespace QTest

class TestLdapClientScripted : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScriptedServer> m_server;
    std::unique_ptr<LdapClient> m_client;

    // Starts each test with a new server and client. The connection is accepted first, and then
    // the event loop runs until the client has noticed that it is connected.
    bool connectClient()
    {
        m_server = std::make_unique<ScriptedServer>();
        m_client.reset(createLdapClient(nullptr));
        m_client->connect(QStringLiteral("127.0.0.1"), m_server->port(), false);
        return m_server->waitForConnection() &&
               waitForState(m_client.get(), LdapClientState::Connected);
    }

    // Connected and bound anonymously with message id 1.
    bool bindClient()
    {
        if (!connectClient())
            return false;
        m_client->bind(QString(), QString());
        // Also proves that nothing was sent ahead of the bind and that numbering began at 1, on
        // which the ids expected by the callers depend.
        if (m_server->waitForRequests(1) != QList<Request>{{1, 0}})
            return false;
        m_server->send(responseEnvelope(1, bindResponse, resultArgs(0)));
        return waitForState(m_client.get(), LdapClientState::Bound);
    }

    LdapSearchResults *search(const QString &uid)
    {
        return m_client->search(equalitySearch("o=x", "uid", uid));
    }

private slots:
    // Qt Test runs this after each test function and data row, including failed ones. The client
    // goes first, while its peer still exists.
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
    }

    // Calls made before the bind must return null or do nothing, without logging. That they sent
    // nothing shows afterwards: the first request to arrive is the bind, still with id 1.
    void wrongStateAndRefusedCallsSendNothing()
    {
        QVERIFY(connectClient());
        LogCapture capture;
        QVERIFY(search("a") == nullptr);
        QVERIFY(m_client->add("cn=x", {LdapAttribute("cn", {LdapValue("x")})}) == nullptr);
        QVERIFY(m_client->compare("cn=x", "cn", LdapValue("x")) == nullptr);
        QVERIFY(m_client->modifyDN("cn=x", "cn=y", true, QString()) == nullptr);
        QVERIFY(m_client->modify("cn=x", {}) == nullptr);
        m_client->unbind();
        m_client->connect(QStringLiteral("127.0.0.1"), m_server->port(), false);
        QCOMPARE(capture.count(), 0);

        m_client->bind(QString(), QString());
        QCOMPARE(m_server->waitForRequests(1), (QList<Request>{{1, 0}}));
        m_server->send(responseEnvelope(1, bindResponse, resultArgs(0)));
        QVERIFY(waitForState(m_client.get(), LdapClientState::Bound));

        // A refused write uses no message id either.
        QVERIFY(m_client->add("cn=x", {LdapAttribute("cn", {})}) == nullptr);
        // The add without values was refused while bound, so the search gets id 2 and the delete
        // id 3, with no gap.
        QVERIFY(search("a") != nullptr);
        QVERIFY(m_client->deleteEntry("cn=x") != nullptr);
        QCOMPARE(m_server->waitForRequests(3), (QList<Request>{{1, 0}, {2, 3}, {3, 10}}));
    }

    // A name without a password is refused locally, unlike the anonymous bind with both empty,
    // which is sent. The state is checked with no wait in between, so the failure must be set
    // before bind() returns.
    void emptyPasswordSendsNothing()
    {
        QVERIFY(connectClient());
        QSignalSpy spy(m_client.get(), &LdapClient::stateChanged);
        m_client->bind(QStringLiteral("uid=a,o=x"), QString());
        QCOMPARE(m_client->state(), LdapClientState::BindFailed);
        QCOMPARE(spy.count(), 1);
        // Destroying the client closes the connection, and waitForClose() then confirms that no
        // octet was sent on it.
        m_client.reset();
        QVERIFY(m_server->waitForClose());
    }

    // Walks one client through failure, success and failure again, all with answers to the same
    // message id 1. The signal count after each step shows that only real changes of state are
    // announced.
    void bindResponses()
    {
        QVERIFY(connectClient());
        QSignalSpy spy(m_client.get(), &LdapClient::stateChanged);
        m_client->bind(QStringLiteral("uid=a,o=x"), QStringLiteral("scripted-secret-Vw4"));
        QCOMPARE(m_server->waitForRequests(1), (QList<Request>{{1, 0}}));
        LogCapture capture;
        m_server->send(responseEnvelope(1, bindResponse, resultArgs(49, "", "no")));
        QVERIFY(waitForState(m_client.get(), LdapClientState::BindFailed));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(capture.texts(QtDebugMsg),
                 QStringList{"LDAP bind error, result: m_code=InvalidCredentials (49), m_dn=, "
                             "m_diagnosticMessage=no"});
        // The same response again changes nothing; success then binds.
        m_server->send(responseEnvelope(1, bindResponse, resultArgs(49, "", "no")) +
                       responseEnvelope(1, bindResponse, resultArgs(0)));
        QVERIFY(waitForState(m_client.get(), LdapClientState::Bound));
        // Two responses were sent but the count rose by only one, from 1 to 2, so the repeated
        // failure emitted nothing.
        QCOMPARE(spy.count(), 2);
        // A bind response that cannot be read fails the bind.
        m_server->send(responseEnvelope(1, bindResponse, resultArgs(9)));
        QVERIFY(waitForState(m_client.get(), LdapClientState::BindFailed));
        QCOMPARE(spy.count(), 3);
        QVERIFY(!capture.contains("scripted-secret-Vw4"));
    }

    // An operation the client does not handle, here number 19, is logged and skipped, while the
    // entries around it are kept in the order sent.
    void unhandledMessagesDoNotStall()
    {
        QVERIFY(bindClient());
        LdapSearchResults *results = search("a");
        QCOMPARE(m_server->waitForRequests(2).last(), (Request{2, 3}));
        Asn1ArgList reference;
        reference.appendOctetString(QStringLiteral("ldap://other/o=x"));
        // An entry with a controls element after the operation.
        const QByteArray entry =
            responseBytes(2, searchResultEntry, entryArgs("cn=c", "cn", {"c"}));
        // Builds the envelope by hand: the added 2 covers the octets A0 00 after the entry. The
        // length is written as a single octet, so the contents must stay below 128 octets.
        const QByteArray withControls =
            hexBytes("30") + char(entry.size() + 2) + entry + hexBytes("A0 00");
        LogCapture capture;
        m_server->send(responseEnvelope(2, searchResultEntry, entryArgs("cn=a", "cn", {"a"})) +
                       responseEnvelope(2, 19, reference) + withControls +
                       responseEnvelope(2, searchResultEntry, entryArgs("cn=b", "cn", {"b"})) +
                       responseEnvelope(2, searchResultDone, resultArgs(4, "", "limit")));
        QVERIFY(waitForState(results, LdapRequestState::Done));
        QCOMPARE(results->entries().size(), 3);
        QCOMPARE(results->entries()[0].objectName(), QStringLiteral("cn=a"));
        QCOMPARE(results->entries()[1].objectName(), QStringLiteral("cn=c"));
        QCOMPARE(results->entries()[2].objectName(), QStringLiteral("cn=b"));
        // An error code from the server still ends the search as Done, with its entries kept;
        // Failed is not used for it.
        QCOMPARE(results->result().code(), LdapResultCode(LdapResultCode::SizeLimitExceeded));
        QCOMPARE(results->result().diagnosticMessage(), QStringLiteral("limit"));
        QCOMPARE(capture.count(), 1);
        // The quoted text begins with the operation's identifier octet: 0x60 for a constructed
        // application tag plus 19 gives 0x73, the letter s.
        QVERIFY(capture.texts(QtCriticalMsg)[0].startsWith("Unhandled LDAPMessage: \"s"));
    }

    void messageIdsStartAgainAtOne()
    {
        QVERIFY(connectClient());
        // The setter for the next id is not part of the LdapClient interface, so the test needs
        // the implementation class. It must be called before the bind, which takes the id.
        auto *client = static_cast<ldap_impl::LDAPClientImpl *>(m_client.get());
        client->setNextMessageId(std::numeric_limits<qint32>::max());
        m_client->bind(QString(), QString());
        QCOMPARE(m_server->waitForRequests(1), (QList<Request>{{2147483647, 0}}));
        m_server->send(responseEnvelope(2147483647, bindResponse, resultArgs(0)));
        QVERIFY(waitForState(m_client.get(), LdapClientState::Bound));
        // After the highest id the next one is 1.
        LdapSearchResults *wrapped = search("a");
        LdapOperationResult *next = m_client->deleteEntry("cn=a");
        QCOMPARE(m_server->waitForRequests(3).mid(1), (QList<Request>{{1, 3}, {2, 10}}));
        // The answers come in the opposite order to the requests, so they can only be matched by
        // message id.
        m_server->send(responseEnvelope(2, deleteResponse, resultArgs(0)) +
                       responseEnvelope(1, searchResultDone, resultArgs(0)));
        QVERIFY(waitForState(wrapped, LdapRequestState::Done));
        QVERIFY(waitForState(next, LdapRequestState::Done));
    }

    void longAndSplitMessages_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<int>("valueSize");
        // 70000 is above 65535, the most that two length octets can hold, so three are needed.
        QTest::newRow("three-octet length") << false << 70000;
        QTest::newRow("one octet per segment") << true << 300;
    }

    void longAndSplitMessages()
    {
        QFETCH(bool, split);
        QFETCH(int, valueSize);
        QVERIFY(bindClient());
        LdapSearchResults *results = search("a");
        QVERIFY(m_server->waitForRequests(2).size() == 2);
        const QByteArray value(valueSize, 'v');
        QByteArray bytes =
            responseEnvelope(2, searchResultEntry, entryArgs("cn=a", "jpegPhoto", {value})) +
            responseEnvelope(2, searchResultDone, resultArgs(0));
        if (!split) {
            // The envelope's length again in three octets, as some servers write it.
            QCOMPARE(bytes.mid(0, 2), hexBytes("30 84"));
            bytes = hexBytes("30 83") + bytes.mid(3);
        }
        // Sent split, the client sees every possible partial state, including a header cut in the
        // middle, and must wait for more each time.
        if (split)
            m_server->sendSplit(bytes);
        else
            m_server->send(bytes);
        QVERIFY(waitForState(results, LdapRequestState::Done));
        QCOMPARE(results->entries().size(), 1);
        QCOMPARE(attributeValues(results->entries()[0], "jpegPhoto"), QList<QByteArray>{value});
    }

    void unreadableResponsesFail_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QStringList>("logs");
        // The result code 9 is not accepted as a value, which makes the whole response unreadable
        // and logs two messages.
        QTest::newRow("done with code 9") << responseEnvelope(2, searchResultDone, resultArgs(9))
                                          << QStringList{"Unexpected value: 9", "Wrong args."};
        Asn1ArgList badEntry;
        badEntry.appendOctetString(QStringLiteral("cn=a"));
        // A plain string stands where the list of attributes belongs. This row expects a failure
        // without critical log messages.
        badEntry.appendOctetString(QStringLiteral("not attributes"));
        QTest::newRow("unreadable entry")
            << responseEnvelope(2, searchResultEntry, badEntry) << QStringList();
    }

    // An unreadable response must fail only the request it belongs to. The delete stays in flight
    // and the client stays bound.
    void unreadableResponsesFail()
    {
        QFETCH(QByteArray, response);
        QFETCH(QStringList, logs);
        QVERIFY(bindClient());
        LdapSearchResults *results = search("a");
        LdapOperationResult *other = m_client->deleteEntry("cn=a");
        QCOMPARE(m_server->waitForRequests(3).size(), 3);
        QSignalSpy spy(results, &LdapSearchResults::stateChanged);
        LogCapture capture;
        m_server->send(response);
        QVERIFY(waitForState(results, LdapRequestState::Failed));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(capture.texts(QtCriticalMsg), logs);
        // A later complete answer does not make it pass for complete.
        m_server->send(responseEnvelope(2, searchResultDone, resultArgs(0)) +
                       responseEnvelope(3, deleteResponse, resultArgs(9)));
        // The delete's answer was sent after the search's, so once it has taken effect the late
        // search result has been processed too, and the checks below are meaningful.
        QVERIFY(waitForState(other, LdapRequestState::Failed));
        QCOMPARE(results->state(), LdapRequestState::Failed);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_client->state(), LdapClientState::Bound);
    }

    // Three requests run at once with ids 2, 3 and 4, and their answers are interleaved. Each
    // object must collect only what carries its own id.
    void requestsInFlightGetTheirOwnMessages()
    {
        QVERIFY(bindClient());
        LdapSearchResults *first = search("a");
        LdapSearchResults *second = search("b");
        LdapOperationResult *compare = m_client->compare("cn=a", "cn", LdapValue("a"));
        QCOMPARE(m_server->waitForRequests(4).mid(1), (QList<Request>{{2, 3}, {3, 3}, {4, 14}}));
        QSignalSpy secondSpy(second, &LdapSearchResults::stateChanged);
        m_server->send(responseEnvelope(3, searchResultEntry, entryArgs("cn=b", "cn", {"b"})) +
                       responseEnvelope(2, searchResultEntry, entryArgs("cn=a", "cn", {"a"})) +
                       responseEnvelope(4, 15, resultArgs(6)) +
                       responseEnvelope(2, searchResultDone, resultArgs(0)));
        QVERIFY(waitForState(first, LdapRequestState::Done));
        QVERIFY(waitForState(compare, LdapRequestState::Done));
        QCOMPARE(compare->result().code(), LdapResultCode(LdapResultCode::CompareTrue));
        QCOMPARE(first->entries().size(), 1);
        QCOMPARE(first->entries()[0].objectName(), QStringLiteral("cn=a"));
        // The second search already holds its entry but has no result yet. Receiving an entry
        // emits no stateChanged; that waits for the final response.
        QCOMPARE(second->state(), LdapRequestState::InProgress);
        QCOMPARE(second->entries().size(), 1);
        QCOMPARE(second->entries()[0].objectName(), QStringLiteral("cn=b"));
        QVERIFY(second->result().isNull());
        QCOMPARE(secondSpy.count(), 0);

        // The caller may delete a result object at any time.
        delete first;
        m_server->send(responseEnvelope(3, searchResultDone, resultArgs(32, "o=x", "")));
        QVERIFY(waitForState(second, LdapRequestState::Done));
        QCOMPARE(second->result().code(), LdapResultCode(LdapResultCode::NoSuchObject));
        QCOMPARE(second->result().dn(), QStringLiteral("o=x"));
    }

    // Unbinding sends its own request, with id 3, and changes the state at once, but does not
    // settle the running search. That fails only when the connection ends.
    void unbindLeavesRequestsPending()
    {
        QVERIFY(bindClient());
        LdapSearchResults *results = search("a");
        m_client->unbind();
        QCOMPARE(m_client->state(), LdapClientState::Connected);
        // Seeing the unbind arrive before closing makes sure that the server's close, not a lost
        // request, is what the rest of the test observes.
        QCOMPARE(m_server->waitForRequests(3).last(), (Request{3, 2}));
        QCOMPARE(results->state(), LdapRequestState::InProgress);
        LogCapture capture;
        m_server->close();
        QVERIFY(waitForState(results, LdapRequestState::Failed));
        QCOMPARE(m_client->state(), LdapClientState::SocketError);
    }

    void streamThatCannotContinue_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("log");
        // The low seven bits of the length octet 80 are zero, hence the 0 in the log: the end
        // would be marked by two zero octets instead of a length.
        QTest::newRow("indefinite length")
            << hexBytes("30 80 02 01 02 65 07 0A 01 00 04 00 04 00 00 00")
            << QStringLiteral("Unsupported Length octets number: 0");
        // The four octets 7F FF FF FF give 2147483647, yet only three octets of contents follow.
        // The client must reject the length itself and not wait for the rest.
        QTest::newRow("huge length") << hexBytes("30 84 7F FF FF FF 02 01 02")
                                     << QStringLiteral("LDAP message too long: 2147483647");
    }

    // When the next message's end cannot be determined, the stream has to be given up. The valid
    // entry sent just before is still delivered, and the search then fails along with the
    // connection.
    void streamThatCannotContinue()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, log);
        QVERIFY(bindClient());
        LdapSearchResults *results = search("a");
        QCOMPARE(m_server->waitForRequests(2).size(), 2);
        LogCapture capture;
        m_server->send(responseEnvelope(2, searchResultEntry, entryArgs("cn=a", "cn", {"a"})) +
                       bytes);
        QVERIFY(waitForState(m_client.get(), LdapClientState::SocketError));
        QCOMPARE(results->state(), LdapRequestState::Failed);
        QCOMPARE(results->entries().size(), 1);
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{log});
        // The client closes the connection.
        QVERIFY(m_server->waitForClose());
    }
};

// Supplies a main() with a QCoreApplication, which gives the sockets and waits an event loop
// without needing a display.
QTEST_GUILESS_MAIN(TestLdapClientScripted)
#include "tst_ldap_client_scripted.moc"
