/*
 * Tests the TCP listener over the loopback interface with real clients, both Qt sockets and the
 * openssl program: TLS and plain connections, failures to listen, signatures, session resumption
 * and the socket logger. A connection arrives either as a socket through newConnection or as a
 * bare descriptor through newSocketDescriptor, which the listener's maker turns into a socket.
 * ServerSockets hides that difference, so one slot body can run in the three modes. A TLS identity
 * made in initTestCase() is shared, and whoever takes a socket from a spy owns it.
 */
#include "log_capture.h"
#include "ssl_certificate_util.h"
#include "ssl_socket_logger.h"
#include "tcp_listener.h"
#include "wait_until.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

using test_support::CapturedLogLine;
using test_support::LogCapture;
using test_support::readUntil;

namespace {

// Selects lines by the function that logged them, which leaves out what the listener wrote. This
// needs the function name in the message context, and Qt omits that in release builds unless
// QT_MESSAGELOGCONTEXT is defined.
QStringList loggerLines(const LogCapture &capture)
{
    QStringList texts;
    for (const CapturedLogLine &line : capture.lines()) {
        if (line.function.contains("SslSocketLogger::"))
            texts.append(line.text);
    }
    return texts;
}

// Looks at direct children only, since the logger is attached to the socket itself. dynamic_cast
// works whether or not the logger class has the Q_OBJECT macro.
bool hasLogger(const QObject *socket)
{
    for (const QObject *child : socket->children()) {
        if (dynamic_cast<const SslSocketLogger *>(child) != nullptr)
            return true;
    }
    return false;
}

// The first socket the listener hands over, owned by the caller.
std::unique_ptr<QTcpSocket> nextSocket(QSignalSpy &spy)
{
    // The list is checked first because wait() waits for a further signal; one that had already
    // arrived would otherwise lead to a timeout.
    if (spy.isEmpty() && !spy.wait(30000))
        return nullptr;
    // Taking the entry out of the spy gives the pointer a single owner and lets the next call
    // return the next connection.
    return std::unique_ptr<QTcpSocket>(spy.takeFirst().at(0).value<QTcpSocket *>());
}

// Who sets up and starts the server socket of an accepted connection.
enum Deferral { NothingDeferred, EncryptionDeferred, SocketCreationDeferred };

// Gives the same three rows to both slots that run in each mode. The mode travels as an int and is
// read back by ServerSockets.
void addDeferralRows()
{
    QTest::addColumn<int>("deferral");
    QTest::newRow("started by the listener") << int(NothingDeferred);
    QTest::newRow("started by the receiver") << int(EncryptionDeferred);
    QTest::newRow("made by the receiver") << int(SocketCreationDeferred);
}

// The server sockets of a listener in a deferral's mode, made as their receiver would make
// them, their handshakes not started.
class ServerSockets
{
public:
    // Has to be built before a client connects, because a spy records only signals sent after its
    // creation. Both signals are watched in each mode.
    ServerSockets(TcpListener *listener, int deferral)
        : m_listener(listener)
        , m_deferral(deferral)
        , m_sockets(listener, &TcpListener::newConnection)
        , m_descriptors(listener, &TcpListener::newSocketDescriptor)
    {
        // At most one of the two flags is set, and with NothingDeferred both are cleared.
        listener->setServerEncryptionDeferred(deferral == EncryptionDeferred);
        listener->setSocketCreationDeferred(deferral == SocketCreationDeferred);
    }

    // When true, the caller has to call startServerEncryption() on the socket from next(), or the
    // handshake does not begin.
    bool isStartedByReceiver() const { return m_deferral != NothingDeferred; }

    // The next socket, owned by the caller; null when none comes in time or no socket is made.
    std::unique_ptr<QSslSocket> next()
    {
        if (m_deferral != SocketCreationDeferred) {
            // A null pointer after a timeout passes through the cast and comes out as null.
            std::unique_ptr<QTcpSocket> socket = nextSocket(m_sockets);
            return std::unique_ptr<QSslSocket>(qobject_cast<QSslSocket *>(socket.release()));
        }
        if (m_descriptors.isEmpty() && !m_descriptors.wait(30000))
            return nullptr;
        const auto descriptor = m_descriptors.takeFirst().at(0).value<qintptr>();
        // The descriptor has been accepted but belongs to no socket until this call. It has left
        // the spy, so it is wrapped once; two sockets over one descriptor would both close it.
        return std::unique_ptr<QSslSocket>(m_listener->tlsSocketMaker()(descriptor));
    }

private:
    // Not owned: the listener must outlive this object, so tests declare it first.
    TcpListener *m_listener;
    int m_deferral;
    QSignalSpy m_sockets;
    QSignalSpy m_descriptors;
};

// Keeps the descriptors it accepts, for the test to wrap.
class DescriptorServer : public QTcpServer
{
public:
    std::vector<qintptr> descriptors;

protected:
    // The base version would make a QTcpSocket here. Without it the descriptor is left open for
    // the test to pass to a socket of its own.
    void incomingConnection(qintptr descriptor) override { descriptors.push_back(descriptor); }
};

} // namespace

class TestTcpListener : public QObject
{
    Q_OBJECT

private:
    SslCertificate m_identity;

private slots:
    void initTestCase()
    {
        // Lets the spies store the socket pointer in a QVariant, from which nextSocket() reads it
        // back, so it comes before the first spy.
        qRegisterMetaType<QTcpSocket *>();
        m_identity = createSelfSignedSslCertificate();
        // A failure here ends the run before the other slots, several of which need this identity.
        QVERIFY(!m_identity.isNull());
    }

    void handshakeWithFrameworkClient_data() { addDeferralRows(); }

    void handshakeWithFrameworkClient()
    {
        QFETCH(int, deferral);
        LogCapture capture;
        TcpListener listener(HostPort("127.0.0.1", 0), m_identity.certificate(),
                             m_identity.privateKey());
        ServerSockets sockets(&listener, deferral);
        QVERIFY(listener.isListening());
        const quint16 port = listener.serverPort();
        QVERIFY(port != 0);
        // The first line shows the port asked for, 0, and the second the port the system chose.
        // The capture starts before the listener is built, or both would be missed.
        QCOMPARE(capture.texts(QtDebugMsg),
                 (QStringList{"Starting listening on 127.0.0.1:0...",
                              QString("Successfully bound to 127.0.0.1:%1. Waiting for incoming "
                                      "connections.")
                                  .arg(port)}));

        QSslSocket client;
        // The certificate is self-signed, so a client that verified its peer would refuse it.
        client.setPeerVerifyMode(QSslSocket::VerifyNone);
        client.connectToHostEncrypted("127.0.0.1", port);
        const std::unique_ptr<QSslSocket> socket = sockets.next();
        QVERIFY(socket);
        // Without a parent the smart pointer is the sole owner, and the listener does not delete
        // the socket a second time.
        QVERIFY(socket->parent() == nullptr);
        QSslSocket *sslSocket = socket.get();
        // Checked before the handshake is started in the deferred modes: the logger must be in
        // place by then to catch its errors.
        QVERIFY(hasLogger(sslSocket));
        if (sockets.isStartedByReceiver()) {
            // Still unencrypted means that the listener has left the start to the receiver.
            QCOMPARE(sslSocket->mode(), QSslSocket::UnencryptedMode);
            sslSocket->startServerEncryption();
        }
        // The mode changes as soon as the handshake starts, not when it is complete.
        QCOMPARE(sslSocket->mode(), QSslSocket::SslServerMode);

        // Both ends live on this thread, so the wait has to run the event loop for the two sides
        // to make progress.
        QTRY_VERIFY_WITH_TIMEOUT(client.isEncrypted(), 30000);
        QCOMPARE(client.peerCertificate(), m_identity.certificate());
        client.write("ping");
        QCOMPARE(readUntil(sslSocket, 4), QByteArray("ping"));
        // Checked after data has arrived, because the client can finish its handshake before the
        // server has finished its own.
        QVERIFY(sslSocket->isEncrypted());
        sslSocket->write("pong");
        QCOMPARE(readUntil(&client, 4), QByteArray("pong"));
        // A client without certificate or pre-shared key gives the logger nothing to say.
        QCOMPARE(loggerLines(capture), QStringList());
        QCOMPARE(capture.count(QtCriticalMsg), 0);
    }

    // The maker serves on another thread once its listener is gone.
    void makerOutlivesItsListener()
    {
        // Held by pointer so that it can be destroyed in the middle of the slot.
        auto listener = std::make_unique<TcpListener>(
            HostPort("127.0.0.1", 0), m_identity.certificate(), m_identity.privateKey());
        listener->setSocketCreationDeferred(true);
        QVERIFY(listener->isListening());
        QSignalSpy descriptors(listener.get(), &TcpListener::newSocketDescriptor);
        QSslSocket client;
        client.setPeerVerifyMode(QSslSocket::VerifyNone);
        client.connectToHostEncrypted("127.0.0.1", listener->serverPort());
        QVERIFY(descriptors.wait(30000));
        const auto descriptor = descriptors.takeFirst().at(0).value<qintptr>();
        // Fetched while the listener exists and kept as a value of its own, because it is used
        // after the listener is gone.
        const TcpListener::TlsSocketMaker maker = listener->tlsSocketMaker();
        listener.reset();

        QThread thread;
        thread.start();
        // Guards run in reverse order of declaration: the context is marked for deletion first,
        // then the thread is stopped and waited for. A QThread destroyed while still running would
        // abort the program.
        const auto stop = qScopeGuard([&thread] {
            thread.quit();
            thread.wait();
        });
        QSslSocket *socket = nullptr;
        // The socket lives on the thread, a child of this context.
        auto *context = new QObject;
        // Works because the context has no parent. From here on, calls made through it run on the
        // other thread.
        context->moveToThread(&thread);
        // Goes on its thread before the thread stops, however the test ends.
        const auto release = qScopeGuard([context] { context->deleteLater(); });
        // The call blocks until the lambda is done, so the captured references stay valid and the
        // pointer is set on return. It must come from a different thread, or it would deadlock.
        QMetaObject::invokeMethod(
            context,
            [&socket, &maker, descriptor, context] {
                // The socket has to be made on the thread that serves it, since a QObject belongs
                // to the thread that creates it.
                socket = maker(descriptor);
                if (socket != nullptr) {
                    socket->setParent(context);
                    socket->startServerEncryption();
                    // Connecting after the start loses nothing: the event loop of this thread
                    // cannot deliver data until the lambda returns.
                    QObject::connect(socket, &QSslSocket::readyRead, socket,
                                     [socket] { socket->write(socket->readAll()); });
                }
            },
            Qt::BlockingQueuedConnection);
        // Only the pointer is looked at here; the socket itself is left to its own thread.
        QVERIFY(socket != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(client.isEncrypted(), 30000);
        client.write("echo");
        QCOMPARE(readUntil(&client, 4), QByteArray("echo"));
    }

    void handshakeWithOpenSslClient()
    {
        TcpListener listener(HostPort("127.0.0.1", 0), m_identity.certificate(),
                             m_identity.privateKey());
        QVERIFY(listener.isListening());
        QSignalSpy spy(&listener, &TcpListener::newConnection);
        QProcess openssl;
        // Set up before the program starts, so that its end cannot be missed.
        QSignalSpy finished(&openssl, &QProcess::finished);
        openssl.start("openssl",
                      {"s_client", "-connect", QString("127.0.0.1:%1").arg(listener.serverPort())});
        QVERIFY(openssl.waitForStarted(30000));
        openssl.write("hello over tls\n");
        const std::unique_ptr<QTcpSocket> socket = nextSocket(spy);
        QVERIFY(socket);
        QCOMPARE(readUntil(socket.get(), 15), QByteArray("hello over tls\n"));
        // The end of its input makes the client close the connection and exit; without it the wait
        // below would run into the timeout.
        openssl.closeWriteChannel();
        // Waiting on the spy keeps the event loop running, so the server socket on this thread is
        // still served while the client shuts down.
        if (!finished.wait(30000))
            openssl.kill();
        const QString output = QString::fromLatin1(openssl.readAllStandardOutput());
        // The client prints the certificate it received. The lazy match stops at the first END
        // line, and the option lets the dot cross line breaks.
        const QRegularExpressionMatch pem =
            QRegularExpression("-----BEGIN CERTIFICATE-----.*?-----END CERTIFICATE-----\\n",
                               QRegularExpression::DotMatchesEverythingOption)
                .match(output);
        QVERIFY2(pem.hasMatch(), qPrintable(output));
        // "New" stands for a full handshake; openssl prints "Reused" for a resumed session.
        QVERIFY2(output.contains("New, TLSv1.3"), qPrintable(output));
        QCOMPARE(QSslCertificate(pem.captured().toLatin1(), QSsl::Pem), m_identity.certificate());
    }

    // The listener signs with the key's own object on every connection; the signatures of both
    // kinds are still the right ones (a client refuses a handshake whose signature does not
    // verify), and the key itself is unchanged.
    void signaturesWithTheSharedRsaKey_data()
    {
        QTest::addColumn<QStringList>("clientOptions");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("signatureType");
        // TLS 1.3 signs its handshake with PSS for an RSA key, so no choice of algorithm is needed
        // here.
        QTest::newRow("TLS 1.3, PSS") << QStringList{"-tls1_3"} << "TLSv1.3"
                                      << "RSA-PSS";
        // The client offers a single algorithm in both TLS 1.2 rows, which leaves the server no
        // other to sign with.
        QTest::newRow("TLS 1.2, PKCS #1")
            << QStringList{"-tls1_2", "-sigalgs", "RSA+SHA256"} << "TLSv1.2"
            << "RSA";
        QTest::newRow("TLS 1.2, PSS")
            << QStringList{"-tls1_2", "-sigalgs", "rsa_pss_rsae_sha256"} << "TLSv1.2"
            << "RSA-PSS";
    }

    void signaturesWithTheSharedRsaKey()
    {
        QFETCH(QStringList, clientOptions);
        QFETCH(QString, protocol);
        QFETCH(QString, signatureType);
        // Kept from before the listeners are built, for the comparison at the end.
        const QByteArray keyPem = m_identity.privateKey().toPem();
        // A second listener over the same key finds it shared already.
        TcpListener first(HostPort("127.0.0.1", 0), m_identity.certificate(),
                          m_identity.privateKey());
        TcpListener listener(HostPort("127.0.0.1", 0), m_identity.certificate(),
                             m_identity.privateKey());
        QVERIFY(first.isListening() && listener.isListening());
        QSignalSpy spy(&listener, &TcpListener::newConnection);
        // Several clients at once, each in a handshake of its own.
        std::vector<std::unique_ptr<QProcess>> clients;
        // The clients are all started before the first connection is taken from the spy, so their
        // handshakes can overlap.
        for (int i = 0; i < 3; ++i) {
            clients.push_back(std::make_unique<QProcess>());
            clients.back()->start("openssl",
                                  QStringList{"s_client", "-connect",
                                              QString("127.0.0.1:%1").arg(listener.serverPort())} +
                                      clientOptions);
            QVERIFY(clients.back()->waitForStarted(30000));
            clients.back()->write("signed\n");
        }
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < 3; ++i) {
            // Connections may arrive in another order than the clients were started. That does not
            // matter, as the clients send the same text.
            sockets.push_back(nextSocket(spy));
            QVERIFY(sockets.back());
            QCOMPARE(readUntil(sockets.back().get(), 7), QByteArray("signed\n"));
        }
        for (const std::unique_ptr<QProcess> &client : clients) {
            client->closeWriteChannel();
            if (!client->waitForFinished(30000))
                client->kill();
            const QString output = QString::fromLatin1(client->readAllStandardOutput());
            QVERIFY2(output.contains("New, " + protocol), qPrintable(output));
            // The line break is part of the search: without it, "RSA" would also be found in
            // "RSA-PSS".
            QVERIFY2(output.contains("Peer signature type: " + signatureType + "\n"),
                     qPrintable(output));
        }
        QCOMPARE(m_identity.privateKey().toPem(), keyPem);
    }

    void plainTcpWithoutCertificate()
    {
        // A null certificate and key make the listener serve plain TCP.
        TcpListener listener(HostPort("127.0.0.1", 0), QSslCertificate(), QSslKey());
        // Deferring the making of TLS sockets leaves plain ones as they are.
        listener.setSocketCreationDeferred(true);
        QVERIFY(listener.isListening());
        QSignalSpy spy(&listener, &TcpListener::newConnection);
        QSignalSpy descriptors(&listener, &TcpListener::newSocketDescriptor);
        QTcpSocket client;
        client.connectToHost("127.0.0.1", listener.serverPort());
        const std::unique_ptr<QTcpSocket> socket = nextSocket(spy);
        QVERIFY(socket);
        QVERIFY(qobject_cast<QSslSocket *>(socket.get()) == nullptr);
        QVERIFY(!hasLogger(socket.get()));
        client.write("plain");
        QCOMPARE(readUntil(socket.get(), 5), QByteArray("plain"));
        // Checked after data has passed, when the connection has surely been handed over, so an
        // empty spy means that no descriptor was reported.
        QVERIFY(descriptors.isEmpty());
    }

    void failureIsReportedToTheOwner()
    {
        // Stays alive through the slot to keep its port occupied.
        TcpListener first(HostPort("127.0.0.1", 0), QSslCertificate(), QSslKey());
        QVERIFY(first.isListening());
        const QString taken = QString("127.0.0.1:%1").arg(first.serverPort());

        LogCapture capture;
        TcpListener second(HostPort("127.0.0.1", first.serverPort()), QSslCertificate(), QSslKey());
        // The constructor returns normally after a failure, so the owner has to ask isListening()
        // and can read the cause from serverError().
        QVERIFY(!second.isListening());
        QCOMPARE(second.serverError(), QAbstractSocket::AddressInUseError);
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{"Cannot listen on " + taken +
                             ". Error from QTcpServer: " + second.errorString()});

        // A host name would otherwise mean every interface.
        capture.clear();
        // Port 0 would be free, so the host alone causes this failure.
        TcpListener named(HostPort("localhost", 0), QSslCertificate(), QSslKey());
        QVERIFY(!named.isListening());
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{"Cannot listen on localhost:0. Error from QTcpServer: The host is not "
                             "an IP address."});
    }

    void bracketedIpv6Address()
    {
        TcpListener listener(HostPort("[::1]", 0), QSslCertificate(), QSslKey());
        // Skips for this one error; a different failure still reaches the check below.
        if (!listener.isListening() &&
            listener.serverError() == QAbstractSocket::UnsupportedSocketOperationError)
            QSKIP("no IPv6 loopback on this machine");
        QVERIFY(listener.isListening());
        // The address comes back as ::1, so the brackets were taken off before it was parsed.
        QCOMPARE(listener.serverAddress(), QHostAddress::LocalHostIPv6);
    }

    // Each client offers the session ticket of the connection before: the second and later
    // resume their sessions (no certificate chain is sent again), whichever of them made the
    // socket or started the handshake, and what they send still arrives.
    void reconnectingClientResumesItsSession_data() { addDeferralRows(); }

    void reconnectingClientResumesItsSession()
    {
        QFETCH(int, deferral);
        TcpListener listener(HostPort("127.0.0.1", 0), m_identity.certificate(),
                             m_identity.privateKey());
        ServerSockets sockets(&listener, deferral);
        QVERIFY(listener.isListening());
        // Empty in the first round, which therefore makes a full handshake. The clients are new in
        // each round, and this is what passes from one to the next.
        QByteArray ticket;
        for (int i = 0; i < 3; ++i) {
            QSslSocket client;
            QSslConfiguration configuration = client.sslConfiguration();
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            // Qt turns session persistence off by default, and sessionTicket() would then stay
            // empty.
            configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
            configuration.setSessionTicket(ticket);
            // The configuration is a copy, so it has to be set back, and before connecting for the
            // ticket to be offered.
            client.setSslConfiguration(configuration);
            QSignalSpy ticketSpy(&client, &QSslSocket::newSessionTicketReceived);
            client.connectToHostEncrypted("127.0.0.1", listener.serverPort());
            const std::unique_ptr<QSslSocket> socket = sockets.next();
            QVERIFY(socket);
            QSslSocket *sslSocket = socket.get();
            if (sockets.isStartedByReceiver())
                sslSocket->startServerEncryption();
            QTRY_VERIFY_WITH_TIMEOUT(client.isEncrypted(), 30000);
            QCOMPARE(client.peerCertificate(), m_identity.certificate());
            // Round 0 expects a chain, rounds 1 and 2 expect none. The certificate itself is still
            // known then, as the check above shows.
            QCOMPARE(client.peerCertificateChain().isEmpty(), i > 0);
            client.write("ticket");
            QCOMPARE(readUntil(sslSocket, 6), QByteArray("ticket"));
            sslSocket->write("kept");
            QCOMPARE(readUntil(&client, 4), QByteArray("kept"));
            // In TLS 1.3 tickets follow the handshake, so one may still be on its way. The spy
            // exists since before the connection and also holds one that came early.
            QVERIFY(!ticketSpy.isEmpty() || ticketSpy.wait(30000));
            // Replaced in each round, so round 2 offers the ticket received in round 1.
            ticket = client.sslConfiguration().sessionTicket();
            QVERIFY(!ticket.isEmpty());
        }
    }

    void loggerWritesVerificationErrors()
    {
        // The listener asks for no peer certificate: this server does, with the logger on.
        DescriptorServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QSslSocket client;
        client.setPeerVerifyMode(QSslSocket::VerifyNone);
        LogCapture capture;
        client.connectToHostEncrypted("127.0.0.1", server.serverPort());
        // The wait runs the event loop, in which the server accepts the connection and stores its
        // descriptor.
        QTRY_VERIFY_WITH_TIMEOUT(!server.descriptors.empty(), 30000);
        QSslSocket demanding;
        QVERIFY(demanding.setSocketDescriptor(server.descriptors.front()));
        new SslSocketLogger(&demanding);
        QSslConfiguration configuration = demanding.sslConfiguration();
        configuration.setLocalCertificate(m_identity.certificate());
        configuration.setPrivateKey(m_identity.privateKey());
        // By default a server socket asks for a certificate but accepts its absence. With
        // VerifyPeer the absence becomes an error, which gives the logger something to write.
        configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
        // Must come before the handshake starts, which uses the settings in force at that moment.
        demanding.setSslConfiguration(configuration);
        demanding.startServerEncryption();
        const QString noCertificate =
            '"' + QSslError(QSslError::NoPeerCertificate).errorString() + '"';
        // Waits for both lines to arrive before their text is compared: the same error is expected
        // twice.
        QTRY_COMPARE_WITH_TIMEOUT(loggerLines(capture).size(), 2, 30000);
        QCOMPARE(loggerLines(capture), (QStringList{noCertificate, noCertificate}));
    }
};

QTEST_GUILESS_MAIN(TestTcpListener)
#include "tst_tcp_listener.moc"
