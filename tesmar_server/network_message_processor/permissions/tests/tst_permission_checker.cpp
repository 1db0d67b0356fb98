#include "engine.h"
#include "messages/attachment_transfer/attachment_checksum_calculation_progress_broadcast.h"
#include "messages/attachments/create_attachment_request.h"
#include "messages/connection/login_response.h"
#include "messages/connection/logout_request.h"
#include "messages/screen_sharing/key_frame_for_screen_sharing_required_request.h"
#include "messages/screen_sharing/notify_screen_sharing_finished_command.h"
#include "messages/server_administration/server_health_request.h"
#include "messages/text_messages/update_text_message_request.h"
#include "messages/user_sessions/user_session_infos_request.h"
#include "permission_test_fixture.h"
#include "permissions/impl/permission_checker.h"
#include "records/text_message.h"
#include "text_messages/text_message_engine.h"

#include <QDateTime>
#include <QSharedPointer>
#include <QtTest>

using namespace client_server_protocol;
using namespace permission_test;
using network_message_processor_impl::PermissionChecker;

using MessagePointer = QSharedPointer<NetworkMessage>;
Q_DECLARE_METATYPE(MessagePointer)

namespace {

// Text messages in Lobby: Member's fresh one with text, Member's old one with text, Member's
// old one without text, Moderator's fresh one.
constexpr qint64 kFresh = 501;
constexpr qint64 kOld = 502;
constexpr qint64 kOldEmpty = 503;
constexpr qint64 kOthers = 504;

} // namespace

class TestPermissionChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 old = now - 16000;
        TextMessageEngine *textMessages = m_fixture.engine()->textMessageEngine();
        const auto add = [&](qint64 id, qint64 userId, const QString &text, qint64 created) {
            textMessages->createTextMessage(TextMessage(
                id, userId, ids::Lobby, -1, TextMessageType::Regular, TextMarkupType::TextPlain,
                text, TextMessageProperties(), created, created));
        };
        add(kFresh, ids::Member, QStringLiteral("fresh"), now);
        add(kOld, ids::Member, QStringLiteral("old"), old);
        add(kOldEmpty, ids::Member, QString(), old);
        add(kOthers, ids::Moderator, QString(), now);
    }

    void checkPermission_data()
    {
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<MessagePointer>("message");
        QTest::addColumn<bool>("isGranted");
        // Compared whole when it ends with ".", otherwise as the start; empty: not compared.
        QTest::addColumn<QString>("reason");

        const auto health = MessagePointer(new ServerHealthRequest(1));
        QTest::newRow("admin only, admin") << ids::Admin << health << true << "";
        QTest::newRow("admin only, suspended admin")
            << ids::SuspendedAdmin << health << false << "Admin rights required";
        QTest::newRow("admin only, user")
            << ids::Member << health << false << "Admin rights required";
        QTest::newRow("always granted")
            << ids::Outsider << MessagePointer(new LogoutRequest(1)) << true << "";

        const auto keyFrame =
            MessagePointer(new KeyFrameForScreenSharingRequiredRequest(1, ids::Lobby, ids::Admin));
        const auto finished = MessagePointer(new NotifyScreenSharingFinishedCommand(ids::Lobby));
        QTest::newRow("key frame, member") << ids::Member << keyFrame << true << "";
        QTest::newRow("key frame, outsider") << ids::Outsider << keyFrame << false << "";
        QTest::newRow("sharing finished, member") << ids::Member << finished << true << "";
        QTest::newRow("sharing finished, outsider") << ids::Outsider << finished << false << "";
        QTest::newRow("checksum progress, unknown attachment")
            << ids::Member
            << MessagePointer(new AttachmentChecksumCalculationProgressBroadcast(777, 10)) << false
            << "Attachment not found by attachmentId=777.";

        QTest::newRow("update, unknown message")
            << ids::Member
            << MessagePointer(new UpdateTextMessageRequest(
                   1, 55, TextMessageType::Regular, TextMarkupType::TextPlain, "x", QByteArray()))
            << false << "TextMessage not found by textMessageId=55.";

        const auto attach = [](qint64 textMessageId, qint64 roomId) {
            return MessagePointer(
                new CreateAttachmentRequest(1, textMessageId, roomId, "a.txt", 3));
        };
        QTest::newRow("attach, newest in a room without messages")
            << ids::Member << attach(-1, ids::Team) << false
            << "TextMessage not found by textMessageId=-1.";
        // Only the requester's own fresh message counts as new; files for any other message
        // need its owner, a moderator or an admin.
        QTest::newRow("attach, own fresh")
            << ids::Member << attach(kFresh, ids::Lobby) << true << "";
        QTest::newRow("attach, own without text")
            << ids::Member << attach(kOldEmpty, ids::Lobby) << true << "";
        QTest::newRow("attach, own old with text")
            << ids::Member << attach(kOld, ids::Lobby) << true << "";
        QTest::newRow("attach, newest of the requester")
            << ids::Moderator << attach(-1, ids::Lobby) << true << "";
        QTest::newRow("attach, another's fresh")
            << ids::Member << attach(kOthers, ids::Lobby) << false
            << "Requester is not the owner of this text message";
        QTest::newRow("attach, another's by a moderator")
            << ids::Moderator << attach(kFresh, ids::Lobby) << true << "";

        QTest::newRow("session infos, own")
            << ids::Outsider << MessagePointer(new UserSessionInfosRequest(1, ids::Outsider))
            << true << "";
        QTest::newRow("session infos, another's")
            << ids::Member << MessagePointer(new UserSessionInfosRequest(1, ids::Outsider)) << false
            << "";
        QTest::newRow("session infos, another's by a suspended admin")
            << ids::SuspendedAdmin << MessagePointer(new UserSessionInfosRequest(1, ids::Outsider))
            << true << "";

        QTest::newRow("response sent by a client")
            << ids::Admin
            << MessagePointer(new LoginResponse(1, LoginResponseStatus::Success,
                                                QByteArray(32, 's'), ids::Admin, false))
            << false << "PermissionManager: Unexpected NetworkMessage: LoginResponse";
    }

    void checkPermission()
    {
        QFETCH(qint64, userId);
        QFETCH(MessagePointer, message);
        QFETCH(bool, isGranted);
        QFETCH(QString, reason);
        const Permission permission =
            PermissionChecker(userId, m_fixture.engine()).checkPermission(*message);
        QCOMPARE(permission.isGranted(), isGranted);
        if (reason.endsWith('.'))
            QCOMPARE(permission.explanation(), reason);
        else if (!reason.isEmpty())
            QVERIFY2(permission.explanation().startsWith(reason),
                     qPrintable(permission.explanation()));
        if (isGranted)
            QVERIFY(permission.explanation().isEmpty());
    }

private:
    PermissionFixture m_fixture;
};

QTEST_GUILESS_MAIN(TestPermissionChecker)
#include "tst_permission_checker.moc"
