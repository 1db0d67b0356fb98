#include "dao/user_dao.h"
#include "engine_test_support.h"
#include "records/incoming_call_push_notification.h"
#include "records/nudge_push_notification.h"
#include "records/text_message.h"
#include "records/text_message_push_notification.h"
#include "records/user.h"
#include "server_properties/server_property_engine.h"
#include "storage_test_support.h"

#include <QtTest>

Q_DECLARE_METATYPE(TextMarkupType)

namespace {

const QString kDeviceToken = QStringLiteral("device-token-1");
const QByteArray kKey = QByteArray(32, 'k');
// One character of two UTF-16 code units.
const QString kPair = QString::fromUcs4(U"\U0001F600");

TextMessage message(qint64 authorId, TextMarkupType markup, const QString &text)
{
    return TextMessage(40, authorId, 7, 0, TextMessageType::Regular, markup, text,
                       TextMessageProperties(), 1, 2);
}

} // namespace

class TestPushNotificationBuilders : public QObject
{
    Q_OBJECT

private:
    engine_test::TestEngine m_testEngine;

    Engine *engine() const { return m_testEngine.engine(); }

private slots:
    void initTestCase()
    {
        User author = storage_test::testUser(1, QStringLiteral("ann"));
        UserProperties properties = author.properties();
        properties.setNickname(QStringLiteral("  Annie  "));
        m_testEngine.storage()->userDao()->insertOrReplaceUser(
            User(author.userId(), author.userName(), author.passwordHash(), author.status(),
                 author.isAdmin(), properties, author.createdUtcMillis(),
                 author.lastModifiedUtcMillis()));
        m_testEngine.storage()->userDao()->insertOrReplaceUser(
            storage_test::testUser(2, QStringLiteral("bob")));
    }

    void textMessageBody_data()
    {
        QTest::addColumn<TextMarkupType>("markup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const QString tooLong = QString(300, u'a');
        QTest::newRow("plain") << TextMarkupType(TextMarkupType::TextPlain) << "<b>a &amp; b</b>"
                               << "<b>a &amp; b</b>";
        QTest::newRow("code") << TextMarkupType(TextMarkupType::TextCode) << "<i>x</i>"
                              << "<i>x</i>";
        QTest::newRow("latex") << TextMarkupType(TextMarkupType::TextLatex) << "$a &lt; b$"
                               << "$a &lt; b$";
        QTest::newRow("html") << TextMarkupType(TextMarkupType::TextHtml)
                              << "<p>Fish &amp; chips</p>"
                              << "Fish & chips";
        QTest::newRow("html of an image only: the text as it stands")
            << TextMarkupType(TextMarkupType::TextHtml) << "<img src=\"cat.png\">"
            << "<img src=\"cat.png\">";
        QTest::newRow("markdown") << TextMarkupType(TextMarkupType::TextMarkdown)
                                  << "**Fish** and *chips* &amp; more"
                                  << "Fish and chips & more";
        QTest::newRow("300 characters cut to 256")
            << TextMarkupType(TextMarkupType::TextPlain) << tooLong << tooLong.left(256);
        QTest::newRow("cut after stripping the tags")
            << TextMarkupType(TextMarkupType::TextHtml) << "<p>" + tooLong + "</p>"
            << tooLong.left(256);
        QTest::newRow("a pair across the cut is left out")
            << TextMarkupType(TextMarkupType::TextPlain) << QString(255, u'a') + kPair + "b"
            << QString(255, u'a');
        QTest::newRow("a pair ending at the cut is kept")
            << TextMarkupType(TextMarkupType::TextPlain) << QString(254, u'a') + kPair + "b"
            << QString(254, u'a') + kPair;
        QTest::newRow("256 units are not cut") << TextMarkupType(TextMarkupType::TextPlain)
                                               << QString(256, u'a') << QString(256, u'a');
    }

    void textMessageBody()
    {
        QFETCH(TextMarkupType, markup);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const TextMessagePushNotification push(ClientType::Android, engine(), kDeviceToken,
                                               message(2, markup, text), 5, false, {});
        QCOMPARE(push.body(), expected);
    }

    void textMessageFields_data()
    {
        QTest::addColumn<qint64>("authorId");
        QTest::addColumn<QString>("title");
        QTest::newRow("nickname") << qint64(1) << "Annie";
        QTest::newRow("user name") << qint64(2) << "bob";
        QTest::newRow("unknown author") << qint64(99) << "Unknown User";
    }

    void textMessageFields()
    {
        QFETCH(qint64, authorId);
        QFETCH(QString, title);
        const TextMessagePushNotification push(ClientType::iOS, engine(), kDeviceToken,
                                               message(authorId, TextMarkupType::TextPlain, "hi"),
                                               5, true, kKey);
        QCOMPARE(push.clientType(), ClientType::iOS);
        QCOMPARE(push.title(), title);
        QCOMPARE(push.body(), QStringLiteral("hi"));
        QCOMPARE(push.clientDeviceToken(), kDeviceToken);
        QCOMPARE(push.badge(), 0);
        QCOMPARE(push.serverId().size(), 16);
        QCOMPARE(push.serverId(), engine()->serverPropertyEngine()->serverId());
        QCOMPARE(push.userId(), 5);
        QCOMPARE(push.roomId(), 7);
        QCOMPARE(push.textMessageId(), 40);
        QVERIFY(push.isClientSignedByProductionCertificate());
        QCOMPARE(push.pushNotificationEncryptionKey(), kKey);
    }

    void nudge_data()
    {
        QTest::addColumn<qint64>("senderId");
        QTest::addColumn<QString>("title");
        QTest::newRow("known sender") << qint64(1) << "Annie";
        QTest::newRow("unknown sender") << qint64(99) << "Unknown User";
    }

    void nudge()
    {
        QFETCH(qint64, senderId);
        QFETCH(QString, title);
        const QByteArray serverId = QByteArray(16, 's');
        const NudgePushNotification push(ClientType::Android, engine(), kDeviceToken, serverId,
                                         senderId, 8, false, kKey);
        QCOMPARE(push.clientType(), ClientType::Android);
        QCOMPARE(push.title(), title);
        QCOMPARE(push.body(), title + " is calling you");
        QCOMPARE(push.clientDeviceToken(), kDeviceToken);
        QCOMPARE(push.serverId(), serverId);
        QCOMPARE(push.userId(), senderId);
        QCOMPARE(push.roomId(), 8);
        QVERIFY(!push.isClientSignedByProductionCertificate());
        QCOMPARE(push.pushNotificationEncryptionKey(), kKey);
    }

    void incomingCall_data()
    {
        QTest::addColumn<qint64>("callerId");
        QTest::addColumn<QString>("callerName");
        QTest::newRow("known caller") << qint64(2) << "bob";
        QTest::newRow("unknown caller") << qint64(99) << "";
    }

    void incomingCall()
    {
        QFETCH(qint64, callerId);
        QFETCH(QString, callerName);
        const QByteArray callId = QByteArray(16, 'c');
        const IncomingCallPushNotification push(ClientType::iOS, engine(), kDeviceToken, callId, 9,
                                                callerId, 1, true, kKey);
        QCOMPARE(push.clientType(), ClientType::iOS);
        QCOMPARE(push.callId(), callId);
        QCOMPARE(push.serverId(), engine()->serverPropertyEngine()->serverId());
        QCOMPARE(push.clientDeviceToken(), kDeviceToken);
        QCOMPARE(push.callerUserName(), callerName);
        QCOMPARE(push.callerUserId(), callerId);
        QCOMPARE(push.calleeUserId(), 1);
        QCOMPARE(push.roomId(), 9);
        QVERIFY(push.isClientSignedByProductionCertificate());
        QCOMPARE(push.pushNotificationEncryptionKey(), kKey);
    }
};

QTEST_GUILESS_MAIN(TestPushNotificationBuilders)
#include "tst_push_notification_builders.moc"
