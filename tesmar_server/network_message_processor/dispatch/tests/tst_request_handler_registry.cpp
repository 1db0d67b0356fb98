#include "dispatch/impl/request_handler_registry.h"
#include "messages/connection/handshake_response.h"
#include "permissions/impl/permission_checker.h"
#include "tests/server_test_bed.h"
#include "wire/network_message_registry.h"

#include <QHash>
#include <QSet>
#include <QtTest>

#include <memory>

using namespace client_server_protocol;
using network_message_processor_impl::PermissionChecker;
using network_message_processor_impl::RequestHandlerEntry;
using network_message_processor_impl::RequestHandlerRegistry;
using processor_test::ServerTestBed;

namespace {

// The types that a client sends and that deliberately have no handler entry, so that the
// permission check finds them unexpected.
const QHash<qint16, QString> &typesWithoutEntry()
{
    static const QHash<qint16, QString> types = {
        {NetworkMessageType::TransmitAudioFrameCommand, "audio travels in UDP datagrams"},
        {NetworkMessageType::SetTextMessageReadTimestampsRequest, "a type without a class"},
    };
    return types;
}

// Requests that only the server builds (for the web API); they have an entry, and a client's
// bytes never decode to them.
const QSet<qint16> &typesBuiltInsideTheServer()
{
    static const QSet<qint16> types = {NetworkMessageType::TextMessagesInRoomRequest};
    return types;
}

// Requests, commands and broadcasts, and the one event that clients send: the remote input to
// a shared screen.
bool isSentByClients(NetworkMessageType type)
{
    const QString name = type.name();
    return name.endsWith("Request") || name.endsWith("Command") || name.endsWith("Broadcast") ||
           type == NetworkMessageType::RemoteUserInputEvent;
}

bool isMessageType(qint16 value)
{
    return value != NetworkMessageType::Unknown &&
           value != NetworkMessageType::NetworkMessageWithCompressedArgsDataMark;
}

} // namespace

// The type table, the message registry, the handler entries with their permission rules and
// the types that the server's handshake announces, against each other.
class TestRequestHandlerRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_bed.start());
        const auto client = m_bed.connect(false);
        QVERIFY(client);
        const auto response = client->handshake();
        QVERIFY(response);
        m_announced = response->networkMessageTypesSupportedByServer();
    }

    void everyType_data()
    {
        QTest::addColumn<qint16>("value");
        for (qint16 value : NetworkMessageType::allValues()) {
            if (isMessageType(value))
                QTest::newRow(qPrintable(NetworkMessageType::fromInt16Value(value).name()))
                    << value;
        }
    }

    // Every type is announced by the handshake. A type that clients send has exactly one entry,
    // with a rule unless it is a pre-login request, and a class of the registry, unless it is
    // listed without an entry; no other type has an entry, and the check finds a message
    // without a rule unexpected.
    void everyType()
    {
        QFETCH(qint16, value);
        const NetworkMessageType type = NetworkMessageType::fromInt16Value(value);
        QVERIFY(m_announced.contains(value));
        QList<RequestHandlerEntry> entries;
        for (const RequestHandlerEntry &entry : RequestHandlerRegistry::entries()) {
            if (entry.type == type)
                entries.append(entry);
        }
        const NetworkMessageRegistry::Entry *message = NetworkMessageRegistry::find(type);
        std::unique_ptr<NetworkMessage> null(message != nullptr ? message->createNull() : nullptr);

        // Without a rule the check finds the message unexpected, whoever sends it; such a check
        // reads nothing of the engine.
        const auto isUnexpected = [&null, &type] {
            const Permission permission = PermissionChecker(1, nullptr).checkPermission(*null);
            return !permission.isGranted() &&
                   permission.explanation().startsWith(
                       "PermissionManager: Unexpected NetworkMessage: " + type.name());
        };
        if (!isSentByClients(type) || typesWithoutEntry().contains(value)) {
            QVERIFY2(entries.isEmpty(), qPrintable(typesWithoutEntry().value(
                                            value, QStringLiteral("not sent by clients"))));
            if (null != nullptr)
                QVERIFY(isUnexpected());
            return;
        }

        QCOMPARE(entries.size(), 1);
        const RequestHandlerEntry &entry = entries.first();
        // A client's bytes decode to the entry's class, but for the requests the server builds.
        QVERIFY(message != nullptr);
        QCOMPARE(message->decode != nullptr, !typesBuiltInsideTheServer().contains(value));
        switch (entry.kind) {
        case RequestHandlerEntry::Kind::PreLogin:
            // Any rule answers for a logged-in user only, whose request never reaches the check.
            QVERIFY(null->isRequest());
            QVERIFY(entry.create != nullptr && !entry.handleInline);
            if (!entry.rule)
                QVERIFY(isUnexpected());
            break;
        case RequestHandlerEntry::Kind::Session:
            QVERIFY(null->isRequest());
            QVERIFY(entry.rule);
            QVERIFY(entry.create != nullptr && !entry.handleInline);
            break;
        case RequestHandlerEntry::Kind::Inline:
            QVERIFY(!null->isRequest());
            QVERIFY(entry.rule);
            QVERIFY(entry.create == nullptr && entry.handleInline);
            break;
        case RequestHandlerEntry::Kind::WithoutHandler:
            QVERIFY(entry.rule);
            QVERIFY(entry.create == nullptr && !entry.handleInline);
            break;
        }
    }

    // The handshake announces rows of the table only, the list of types without an entry
    // holds types that clients send, and every entry is one of the rows above.
    void lists()
    {
        const QList<qint16> &table = NetworkMessageType::allValues();
        for (qint16 value : m_announced)
            QVERIFY2(table.contains(value), qPrintable(QString::number(value)));
        qsizetype clientTypes = 0;
        for (qint16 value : table) {
            if (isMessageType(value) && isSentByClients(NetworkMessageType::fromInt16Value(value)))
                ++clientTypes;
        }
        for (qint16 value : typesWithoutEntry().keys() + typesBuiltInsideTheServer().values()) {
            QVERIFY2(isSentByClients(NetworkMessageType::fromInt16Value(value)),
                     qPrintable(QString::number(value)));
        }
        QCOMPARE(RequestHandlerRegistry::entries().size(),
                 clientTypes - typesWithoutEntry().size());
    }

private:
    ServerTestBed m_bed;
    QList<qint16> m_announced;
};

QTEST_GUILESS_MAIN(TestRequestHandlerRegistry)
#include "tst_request_handler_registry.moc"
