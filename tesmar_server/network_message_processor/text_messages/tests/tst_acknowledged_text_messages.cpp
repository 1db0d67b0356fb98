#include "dao/text_message_dao.h"
#include "messages/change_events/text_message_created_event.h"
#include "messages/text_messages/create_text_message_request.h"
#include "messages/text_messages/create_text_message_response.h"
#include "tests/server_test_bed.h"

#include <QHash>
#include <QtTest>

using namespace client_server_protocol;
using processor_test::ServerTestBed;
using processor_test::take;
using test_support::NativeTestClient;

namespace {

constexpr qint64 kAlice = 1;
constexpr qint64 kBob = 2;
constexpr qint64 kRoom = 10;
constexpr int kRounds = 20;

} // namespace

// What the running server acknowledges or announces is stored, however it ends.
class TestAcknowledgedTextMessages : public QObject
{
    Q_OBJECT

private:
    ServerTestBed *m_bed = nullptr;
    // Every message id that a client was told of, with its text.
    QHash<qint64, QString> m_reported;

    // Sends the texts at once, then waits for every answer; false when one is missing.
    bool post(NativeTestClient &client, const QStringList &texts)
    {
        for (const QString &text : texts)
            client.send(CreateTextMessageRequest(client.nextRequestId(), kRoom, 0,
                                                 TextMessageType::Regular,
                                                 TextMarkupType::TextPlain, text, QByteArray()));
        for (const QString &text : texts) {
            const auto response = take<CreateTextMessageResponse>(
                client, NetworkMessageType::CreateTextMessageResponse);
            if (response == nullptr || response->error().errorCode() != ResponseErrorCode::NoError)
                return false;
            report(response->createdTextMessageId(), text);
        }
        return true;
    }

    void report(qint64 textMessageId, const QString &text)
    {
        const auto found = m_reported.constFind(textMessageId);
        QVERIFY2(found == m_reported.constEnd() || *found == text,
                 qPrintable(QString("id %1 was reported as \"%2\" and as \"%3\"")
                                .arg(textMessageId)
                                .arg(found == m_reported.constEnd() ? QString() : *found, text)));
        m_reported.insert(textMessageId, text);
    }

    // The events that reached the member before the server ended.
    void collectEvents(NativeTestClient &member)
    {
        while (const auto message =
                   member.takeMessage(NetworkMessageType::TextMessageCreatedEvent, 100)) {
            const auto &event = static_cast<const TextMessageCreatedEvent &>(*message);
            report(event.textMessage().textMessageId(), event.textMessage().text());
        }
    }

    // Read from the file the way the next start reads it.
    void verifyStored()
    {
        FlatSet<qint64> ids;
        for (auto it = m_reported.cbegin(); it != m_reported.cend(); ++it)
            ids.insert(it.key());
        const TextMessageSet stored =
            m_bed->storage()->textMessageDao()->selectTextMessagesByTextMessageIds(ids);
        QCOMPARE(stored.size(), m_reported.size());
        for (const TextMessage &textMessage : stored) {
            QCOMPARE(textMessage.text(), m_reported.value(textMessage.textMessageId()));
            QCOMPARE(textMessage.roomId(), kRoom);
        }
    }

private slots:
    void init()
    {
        m_bed = new ServerTestBed;
        m_reported.clear();
        m_bed->addUser(kAlice, QStringLiteral("alice"));
        m_bed->addUser(kBob, QStringLiteral("bob"));
        m_bed->addRoom(kRoom);
        m_bed->addMember(kAlice, kRoom);
        m_bed->addMember(kBob, kRoom);
    }

    void cleanup() { delete std::exchange(m_bed, nullptr); }

    // The answer leaves after the commit: a kill right after it loses nothing, and no id of a
    // reported message is given to another.
    void acknowledgedMessagesSurviveSigkill()
    {
        for (int round = 0; round < kRounds; ++round) {
            QVERIFY(m_bed->start());
            const auto alice = m_bed->login(QStringLiteral("alice"));
            const auto bob = m_bed->login(QStringLiteral("bob"));
            QVERIFY(alice && bob);
            // One at a time, then a burst that shares a pass.
            QStringList burst;
            for (int i = 0; i < 1 + round % 4; ++i)
                burst << QStringLiteral("round %1 message %2").arg(round).arg(i);
            QVERIFY(post(*alice, {QStringLiteral("round %1 alone").arg(round)}));
            QVERIFY(post(*alice, burst));
            m_bed->process().kill();
            collectEvents(*bob);
            verifyStored();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("round %1").arg(round)));
        }
    }

    void acknowledgedMessagesSurviveSigterm()
    {
        QVERIFY(m_bed->start());
        const auto alice = m_bed->login(QStringLiteral("alice"));
        QVERIFY(alice);
        QVERIFY(post(*alice, {QStringLiteral("first"), QStringLiteral("second")}));
        QCOMPARE(m_bed->process().stop(), 0);
        verifyStored();
    }
};

QTEST_GUILESS_MAIN(TestAcknowledgedTextMessages)
#include "tst_acknowledged_text_messages.moc"
