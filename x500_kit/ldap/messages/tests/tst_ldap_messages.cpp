#include "hex_bytes.h"
#include "log_capture.h"
#include "messages/impl/ldap_envelope.h"
#include "messages/impl/ldap_message_add_request.h"
#include "messages/impl/ldap_message_bind_request.h"
#include "messages/impl/ldap_message_compare_request.h"
#include "messages/impl/ldap_message_decoder.h"
#include "messages/impl/ldap_message_delete_request.h"
#include "messages/impl/ldap_message_modify_dn_request.h"
#include "messages/impl/ldap_message_modify_request.h"
#include "messages/impl/ldap_message_result_response.h"
#include "messages/impl/ldap_message_search_request.h"
#include "messages/impl/ldap_message_search_result_entry.h"
#include "messages/impl/ldap_message_unbind_request.h"
#include "messages/impl/ldap_utils.h"
#include "tests/ldap_test_util.h"
#include "values/ldap_search_equality_match_filter.h"
#include "values/ldap_search_present_filter.h"

#include <QtTest>

#include <memory>

using namespace ldap_impl;
using test_support::hexBytes;
using test_support::LogCapture;

namespace {

QByteArray envelopeBytes(const LDAPMessage &message)
{
    return LDAPEnvelope(message).toByteArray();
}

std::unique_ptr<LDAPMessage> read(const QByteArray &bytes)
{
    return std::unique_ptr<LDAPMessage>(LDAPMessageDecoder::createFromByteArray(bytes));
}

LdapSearchParameters limitedSearch(qint32 sizeLimit, qint32 timeLimit)
{
    return LdapSearchParameters(
        QString(), LdapSearchScope::WholeSubtree, LdapDerefAliases::DerefAlways, sizeLimit,
        timeLimit, false, QSharedPointer<LdapSearchFilter>(new LdapSearchPresentFilter("uid")),
        QStringList());
}

} // namespace

class TestLdapMessages : public QObject
{
    Q_OBJECT

private slots:
    void requestBytes_data()
    {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("anonymous bind")
            << envelopeBytes(LDAPMessageBindRequest(1, QString(), QString()))
            << hexBytes("30 0C 02 01 01 60 07 02 01 03 04 00 80 00");
        QTest::newRow("bind")
            << envelopeBytes(LDAPMessageBindRequest(300, "cn=a", "pw"))
            << hexBytes("30 13 02 02 01 2C 60 0D 02 01 03 04 04 63 6E 3D 61 80 02 70 77");
        QTest::newRow("unbind") << envelopeBytes(LDAPMessageUnbindRequest(5))
                                << hexBytes("30 05 02 01 05 42 00");
        QTest::newRow("id 40000") << envelopeBytes(LDAPMessageUnbindRequest(40000))
                                  << hexBytes("30 07 02 03 00 9C 40 42 00");
        QTest::newRow("id 65536") << envelopeBytes(LDAPMessageUnbindRequest(65536))
                                  << hexBytes("30 07 02 03 01 00 00 42 00");
        QTest::newRow("highest id") << envelopeBytes(LDAPMessageUnbindRequest(2147483647))
                                    << hexBytes("30 08 02 04 7F FF FF FF 42 00");
        QTest::newRow("delete") << envelopeBytes(LDAPMessageDeleteRequest(2, "cn=x"))
                                << hexBytes("30 09 02 01 02 4A 04 63 6E 3D 78");
        QTest::newRow("search, present filter")
            << envelopeBytes(LDAPMessageSearchRequest(3, limitedSearch(0, 8)))
            << hexBytes("30 1D 02 01 03 63 18 04 00 0A 01 02 0A 01 03 02 01 00 02 01 08"
                        "01 01 00 87 03 75 69 64 30 00");
        QTest::newRow("search, limits with a sign octet")
            << envelopeBytes(LDAPMessageSearchRequest(3, limitedSearch(200, 40000)))
            << hexBytes("30 20 02 01 03 63 1B 04 00 0A 01 02 0A 01 03 02 02 00 C8 02 03 00 9C 40"
                        "01 01 00 87 03 75 69 64 30 00");
        QTest::newRow("search, negative limits sent as 0")
            << envelopeBytes(LDAPMessageSearchRequest(3, limitedSearch(-5, -1)))
            << hexBytes("30 1D 02 01 03 63 18 04 00 0A 01 02 0A 01 03 02 01 00"
                        "02 01 00 01 01 00 87 03 75 69 64 30 00");
        QTest::newRow("search, equality filter and attributes")
            << envelopeBytes(LDAPMessageSearchRequest(
                   200, LdapSearchParameters(
                            "o=x", LdapSearchScope::SingleLevel,
                            LdapDerefAliases::NeverDerefAliases, 10, 0, true,
                            QSharedPointer<LdapSearchFilter>(
                                new LdapSearchEqualityMatchFilter("cn", LdapValue("a\xff"))),
                            {"cn", "mail"})))
            << hexBytes("30 30 02 02 00 C8 63 2A 04 03 6F 3D 78 0A 01 01 0A 01 00"
                        "02 01 0A 02 01 00 01 01 FF A3 08 04 02 63 6E 04 02 61 FF"
                        "30 0A 04 02 63 6E 04 04 6D 61 69 6C");
        QTest::newRow("search without filter")
            << envelopeBytes(LDAPMessageSearchRequest(
                   4, LdapSearchParameters("o=x", LdapSearchScope::BaseObject,
                                           LdapDerefAliases::NeverDerefAliases, 0, 0, false,
                                           nullptr, {"cn"})))
            << hexBytes("30 05 02 01 04 63 00");
        QTest::newRow("search, filter of another kind adds nothing")
            << envelopeBytes(LDAPMessageSearchRequest(
                   4, LdapSearchParameters("", LdapSearchScope::BaseObject,
                                           LdapDerefAliases::NeverDerefAliases, 0, 0, false,
                                           QSharedPointer<LdapSearchFilter>::create(9), {})))
            << hexBytes("30 18 02 01 04 63 13 04 00 0A 01 00 0A 01 00 02 01 00 02 01 00"
                        "01 01 00 30 00");
        QTest::newRow("add")
            << envelopeBytes(LDAPMessageAddRequest(
                   6, "cn=x",
                   {LdapAttribute("cn", {ldapStringFromQString("x")}),
                    LdapAttribute("objectClass", {LdapValue("top"), LdapValue("person")})}))
            << hexBytes("30 36 02 01 06 68 31 04 04 63 6E 3D 78 30 29 30 09 04 02 63 6E 31 03"
                        "04 01 78 30 1C 04 0B 6F 62 6A 65 63 74 43 6C 61 73 73 31 0D 04 03 74"
                        "6F 70 04 06 70 65 72 73 6F 6E");
        QTest::newRow("modify")
            << envelopeBytes(LDAPMessageModifyRequest(
                   7, "cn=x",
                   {LdapModifyOption(LdapModifyOperation::Replace,
                                     LdapAttribute("sn", {LdapValue("y")})),
                    LdapModifyOption(LdapModifyOperation::Delete,
                                     LdapAttribute("mail", {LdapValue("a@b")}))}))
            << hexBytes("30 31 02 01 07 66 2C 04 04 63 6E 3D 78 30 24 30 0E 0A 01 02 30 09 04"
                        "02 73 6E 31 03 04 01 79 30 12 0A 01 01 30 0D 04 04 6D 61 69 6C 31 05"
                        "04 03 61 40 62");
        QTest::newRow("modify DN, same parent")
            << envelopeBytes(LDAPMessageModifyDNRequest(8, "cn=x,o=y", "cn=z", true, QString()))
            << hexBytes("30 18 02 01 08 6C 13 04 08 63 6E 3D 78 2C 6F 3D 79 04 04 63 6E 3D 7A"
                        "01 01 FF");
        QTest::newRow("modify DN, new superior")
            << envelopeBytes(LDAPMessageModifyDNRequest(8, "cn=x", "cn=z", false, "o=q"))
            << hexBytes("30 19 02 01 08 6C 14 04 04 63 6E 3D 78 04 04 63 6E 3D 7A 01 01 00"
                        "80 03 6F 3D 71");
        QTest::newRow("compare")
            << envelopeBytes(LDAPMessageCompareRequest(9, "cn=x", "uid", LdapValue("al")))
            << hexBytes("30 16 02 01 09 6E 11 04 04 63 6E 3D 78 30 09 04 03 75 69 64 04 02 61 6C");
    }

    void requestBytes()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        QCOMPARE(actual.toHex(' '), expected.toHex(' '));
    }

    void modifyDNContentsElements()
    {
        Asn1ArgList args = LDAPMessageModifyDNRequest(1, "cn=x", "cn=y", true, "").protocolOpArgs();
        QCOMPARE(args.count(), 3);
        args = LDAPMessageModifyDNRequest(1, "cn=x", "cn=y", true, "o=z").protocolOpArgs();
        QCOMPARE(args.count(), 4);
    }

    void resultResponses_data()
    {
        QTest::addColumn<quint32>("protocolOp");
        QTest::newRow("bind") << 1u;
        QTest::newRow("search done") << 5u;
        QTest::newRow("modify") << 7u;
        QTest::newRow("add") << 9u;
        QTest::newRow("delete") << 11u;
        QTest::newRow("modify DN") << 13u;
        QTest::newRow("compare") << 15u;
    }

    void resultResponses()
    {
        QFETCH(quint32, protocolOp);
        LogCapture capture;
        Asn1ArgList args = resultArgs(49, "o=x", "bad \u00e9");
        // Referrals and further elements are ignored.
        args.appendContextSpecific(3, Asn1ArgList());
        const auto message = read(responseBytes(200, protocolOp, args));
        QVERIFY(message);
        QVERIFY(!message->isNull());
        QCOMPARE(message->protocolOp(), qint32(protocolOp));
        QCOMPARE(message->messageId(), 200);
        const auto *response = dynamic_cast<const LDAPMessageResultResponse *>(message.get());
        QVERIFY(response != nullptr);
        QCOMPARE(response->result().code(), LdapResultCode(LdapResultCode::InvalidCredentials));
        QCOMPARE(response->result().dn(), QStringLiteral("o=x"));
        QCOMPARE(response->result().diagnosticMessage(), QStringLiteral("bad \u00e9"));
        QCOMPARE(response->result().toString(),
                 QStringLiteral("m_code=InvalidCredentials (49), m_dn=o=x, "
                                "m_diagnosticMessage=bad \u00e9"));
        QCOMPARE(capture.count(), 0);

        // A result that cannot be read gives a null message of the class that keeps its id.
        const auto broken = read(responseBytes(7, protocolOp, resultArgs(9, "", "")));
        QVERIFY(broken);
        QVERIFY(broken->isNull());
        QCOMPARE(broken->protocolOp(), -1);
        QCOMPARE(broken->messageId(), 7);
        QVERIFY(dynamic_cast<const LDAPMessageResultResponse *>(broken.get()) != nullptr);
        QCOMPARE(capture.texts(QtCriticalMsg), (QStringList{"Unexpected value: 9", "Wrong args."}));
        QVERIFY(broken->toByteArray().isEmpty());
    }

    void unreadableResults_data()
    {
        QTest::addColumn<QByteArray>("args");
        Asn1ArgList twoElements;
        twoElements.appendEnumerated(0);
        twoElements.appendOctetString(QString());
        QTest::newRow("missing message") << twoElements.toByteArray();
        Asn1ArgList integerCode;
        integerCode.appendInteger(0);
        integerCode.appendOctetString(QString());
        integerCode.appendOctetString(QString());
        QTest::newRow("code as INTEGER") << integerCode.toByteArray();
        QTest::newRow("code 81") << resultArgs(81, "", "").toByteArray();
    }

    void unreadableResults()
    {
        QFETCH(QByteArray, args);
        Asn1ArgList list;
        QVERIFY(Asn1ArgList::fromByteArray(args, &list));
        LogCapture capture;
        const LdapResult result = LDAPUtils::asn1ArgsToLDAPResult(list);
        QVERIFY(result.isNull());
        QCOMPARE(result.code(), LdapResultCode(LdapResultCode::Other));
        QVERIFY(result.dn().isEmpty());
        QCOMPARE(capture.texts(QtCriticalMsg).last(), QStringLiteral("Wrong args."));
    }

    void searchResultEntry()
    {
        Asn1ArgList attributes;
        attributes.appendSequence(attributeArgs("cn", {"Al", "Alice \xc3\xa9"}));
        attributes.appendSequence(attributeArgs("jpegPhoto", {QByteArray(70000, '\xff')}));
        attributes.appendSequence(attributeArgs("member", {}));
        Asn1ArgList args;
        args.appendOctetString(QStringLiteral("uid=al,o=x"));
        args.appendSequence(attributes);
        const auto message = read(responseBytes(4, 4, args));
        QVERIFY(message);
        QVERIFY(!message->isNull());
        QCOMPARE(message->protocolOp(), 4);
        const auto *entryMessage =
            dynamic_cast<const LDAPMessageSearchResultEntry *>(message.get());
        QVERIFY(entryMessage != nullptr);
        const LdapSearchResultEntry entry = entryMessage->entry();
        QCOMPARE(entry.objectName(), QStringLiteral("uid=al,o=x"));
        QCOMPARE(entry.attributes().size(), 3);
        QCOMPARE(entry.attributes()[0].type(), QStringLiteral("cn"));
        QCOMPARE(entry.attributes()[0].stringValues(),
                 (QStringList{"Al", QStringLiteral("Alice \u00e9")}));
        QCOMPARE(entry.attributes()[1].byteArrayValues(),
                 QList<QByteArray>{QByteArray(70000, '\xff')});
        QVERIFY(!entry.attributes()[2].isNull());
        QVERIFY(entry.attributes()[2].values().isEmpty());
    }

    void unreadableEntries_data()
    {
        // Object name cn=x, then the attribute list.
        QTest::addColumn<QByteArray>("args");
        QTest::newRow("value is no OCTET STRING")
            << hexBytes("04 04 63 6E 3D 78 30 0E 30 0C 04 02 63 6E 31 06 04 01 61 02 01 01");
        QTest::newRow("values in a SEQUENCE")
            << hexBytes("04 04 63 6E 3D 78 30 08 30 06 04 02 63 6E 30 00");
        QTest::newRow("attribute is no SEQUENCE")
            << hexBytes("04 04 63 6E 3D 78 30 04 04 02 63 6E");
        QTest::newRow("no attribute list") << hexBytes("04 04 63 6E 3D 78");
    }

    void unreadableEntries()
    {
        QFETCH(QByteArray, args);
        Asn1ArgList list;
        QVERIFY(Asn1ArgList::fromByteArray(args, &list));
        const auto message = read(responseBytes(12, 4, list));
        QVERIFY(message);
        QVERIFY(message->isNull());
        QCOMPARE(message->protocolOp(), -1);
        QCOMPARE(message->messageId(), 12);
        const auto *entry = dynamic_cast<const LDAPMessageSearchResultEntry *>(message.get());
        QVERIFY(entry != nullptr);
        QVERIFY(entry->entry().isNull());
    }

    // Message ids as directory servers write them, and controls after the operation, which
    // are skipped.
    void messageIdsAndControls_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint32>("messageId");
        const QByteArray bindSuccess = hexBytes("61 07 0A 01 00 04 00 04 00");
        QTest::newRow("id 200") << hexBytes("02 02 00 C8") + bindSuccess << 200;
        QTest::newRow("id 40000") << hexBytes("02 03 00 9C 40") + bindSuccess << 40000;
        QTest::newRow("id 65536") << hexBytes("02 03 01 00 00") + bindSuccess << 65536;
        QTest::newRow("id 8388608") << hexBytes("02 04 00 80 00 00") + bindSuccess << 8388608;
        QTest::newRow("highest id") << hexBytes("02 04 7F FF FF FF") + bindSuccess << 2147483647;
        QTest::newRow("empty controls")
            << hexBytes("02 01 01") + bindSuccess + hexBytes("A0 00") << 1;
        // A password expiry warning as slapd sends it.
        QTest::newRow("expiry warning control")
            << hexBytes("02 01 01") + bindSuccess + hexBytes("A0 21 30 1F 04 17") +
                   QByteArray("2.16.840.1.113730.3.4.5") + hexBytes("04 04") + QByteArray("3597")
            << 1;
    }

    void messageIdsAndControls()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint32, messageId);
        LogCapture capture;
        const auto message = read(bytes);
        QVERIFY(message);
        QVERIFY(!message->isNull());
        QCOMPARE(message->messageId(), messageId);
        QCOMPARE(static_cast<const LDAPMessageResultResponse &>(*message).result().code(),
                 LdapResultCode(LdapResultCode::Success));
        QCOMPARE(capture.count(), 0);
    }

    void noMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("log");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("not elements") << hexBytes("02 05 01") << QString();
        QTest::newRow("id is no INTEGER") << hexBytes("04 01 01 61 00") << QString();
        QTest::newRow("no operation") << hexBytes("02 01 01") << QString();
        QTest::newRow("operation contents no elements")
            << hexBytes("02 01 01 61 02 0A 05") << QString();
        QTest::newRow("search result reference")
            << hexBytes("02 01 03 73 0A 04 08 6C 64 61 70 3A 2F 2F 78")
            << QStringLiteral("Unhandled LDAPMessage: \"s\\n\\x04\\bldap://x\"");
        QTest::newRow("notice of disconnection")
            << hexBytes("02 01 00 78 07 0A 01 34 04 00 04 00")
            << QStringLiteral("Unhandled LDAPMessage: \"x\\x07\\n\\x01\"\"4\\x04\\x00\\x04\\x00\"");
        QTest::newRow("universal class") << hexBytes("02 01 01 30 07 0A 01 00 04 00 04 00")
                                         << QStringLiteral("Unhandled LDAPMessage:");
        QTest::newRow("request operation")
            << hexBytes("02 01 01 63 00") << QStringLiteral("Unhandled LDAPMessage:");
    }

    void noMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, log);
        LogCapture capture;
        QVERIFY(!read(bytes));
        if (log.isEmpty()) {
            QCOMPARE(capture.count(), 0);
        } else {
            QCOMPARE(capture.count(), 1);
            QVERIFY2(capture.texts(QtCriticalMsg).value(0).startsWith(log),
                     qPrintable(capture.texts().value(0)));
        }
    }

    void envelopeTaking()
    {
        const QByteArray first = envelopeBytes(LDAPMessageUnbindRequest(5));
        const QByteArray second = envelopeBytes(LDAPMessageDeleteRequest(2, "cn=x"));
        QByteArray buffer = hexBytes("00 FF") + first + second.left(4);
        bool broken = true;
        LDAPEnvelope envelope = LDAPEnvelope::takeFromByteArray(buffer, &broken);
        QVERIFY(!broken);
        QVERIFY(!envelope.isNull());
        QCOMPARE(envelope.contents(), hexBytes("02 01 05 42 00"));
        QCOMPARE(envelope.toByteArray(), first);
        QCOMPARE(buffer, second.left(4));

        envelope = LDAPEnvelope::takeFromByteArray(buffer, &broken);
        QVERIFY(envelope.isNull());
        QVERIFY(!broken);
        QCOMPARE(buffer, second.left(4));
        buffer += second.mid(4);
        envelope = LDAPEnvelope::takeFromByteArray(buffer);
        QCOMPARE(envelope.contents(), second.mid(2));
        QVERIFY(buffer.isEmpty());
        QVERIFY(LDAPEnvelope::takeFromByteArray(buffer).isNull());

        // A length in three octets.
        buffer = hexBytes("30 83 00 00 05 02 01 05 42 00");
        envelope = LDAPEnvelope::takeFromByteArray(buffer, &broken);
        QCOMPARE(envelope.contents(), hexBytes("02 01 05 42 00"));
        QVERIFY(buffer.isEmpty());
    }

    void envelopeWithoutSequence()
    {
        QByteArray buffer(1024, 'a');
        QVERIFY(LDAPEnvelope::takeFromByteArray(buffer).isNull());
        QCOMPARE(buffer.size(), 1024);
        buffer = QByteArray(2000, 'a');
        QVERIFY(LDAPEnvelope::takeFromByteArray(buffer).isNull());
        QVERIFY(buffer.isEmpty());
        buffer = QByteArray(2000, 'a') + hexBytes("30");
        QVERIFY(LDAPEnvelope::takeFromByteArray(buffer).isNull());
        QCOMPARE(buffer, hexBytes("30"));
    }

    void envelopeThatCanNeverBeValid_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QString>("log");
        QTest::newRow("indefinite length") << hexBytes("30 80 02 01 01 42 00 00 00")
                                           << QStringLiteral("Unsupported Length octets number: 0");
        QTest::newRow("five length octets")
            << hexBytes("30 85") << QStringLiteral("Unsupported Length octets number: 5");
        QTest::newRow("longer than the limit") << hexBytes("30 84 04 00 00 01 02")
                                               << QStringLiteral("LDAP message too long: 67108865");
    }

    void envelopeThatCanNeverBeValid()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QString, log);
        LogCapture capture;
        bool broken = false;
        QVERIFY(LDAPEnvelope::takeFromByteArray(buffer, &broken).isNull());
        QVERIFY(broken);
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{log});

        // At the limit the envelope waits for its contents.
        buffer = hexBytes("30 84 04 00 00 00 02");
        QVERIFY(LDAPEnvelope::takeFromByteArray(buffer, &broken).isNull());
        QVERIFY(!broken);
    }
};

QTEST_GUILESS_MAIN(TestLdapMessages)
#include "tst_ldap_messages.moc"
