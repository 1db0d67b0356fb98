#include "attachments/create_attachment_for_existing_text_message_permission_watcher.h"
#include "attachments/create_attachment_with_new_text_message_permission_watcher.h"
#include "attachments/download_attachment_permission_watcher.h"
#include "attachments/move_attachment_to_another_text_message_permission_watcher.h"
#include "attachments/rename_or_delete_attachment_permission_watcher.h"
#include "attachments/upload_attachment_permission_watcher.h"
#include "engine_error_texts.h"
#include "permission_test_fixture.h"
#include "storage_test_support.h"

#include <QTest>

using namespace permission_test;
using namespace permission_test::ids;

class TestAttachmentPermissionWatchers : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture.init(); }

    void decisions_data()
    {
        addDecisionColumns();
        const QString notFileOwner =
            QStringLiteral("The requester user is not the owner of this attachment");
        const QString noAttachment = attachmentNotFoundErrorText(NoAttachment);

        using WithNew = CreateAttachmentWithNewTextMessagePermissionWatcher;
        addDecisionRow("with new message: main thread", watcher<WithNew>(Lobby, false, Guest),
                       granted());
        addDecisionRow("with new message: discussion denied", watcher<WithNew>(Lobby, true, Guest),
                       denied());
        addDecisionRow("with new message: admin who is no member",
                       watcher<WithNew>(Team, false, Admin), denied(noMember(Admin, Team)));

        using ForExisting = CreateAttachmentForExistingTextMessagePermissionWatcher;
        addDecisionRow("for a message: unknown message",
                       watcher<ForExisting>(NoTextMessage, Member),
                       denied(textMessageNotFoundErrorText(NoTextMessage)));
        addDecisionRow("for a message: no member", watcher<ForExisting>(MemberNote, Outsider),
                       denied(noMember(Outsider, Lobby)));
        addDecisionRow("for a message: admin", watcher<ForExisting>(GuestNote, Admin), granted());
        addDecisionRow("for a message: moderator", watcher<ForExisting>(GuestNote, Moderator),
                       granted());
        addDecisionRow("for a message: another member", watcher<ForExisting>(MemberNote, Guest),
                       denied(QStringLiteral("Requester is not the owner of this text message")));
        addDecisionRow("for a message: author who may not edit it",
                       watcher<ForExisting>(GuestNote, Guest),
                       denied(QStringLiteral("Since there is no permission to update a text "
                                             "message, there is no permission to add an "
                                             "attachment to it.")));
        addDecisionRow("for a message: author", watcher<ForExisting>(MemberNote, Member),
                       granted());

        // Only the author of the message, the room's moderators and active administrators
        // write into a file, and only where the room lets them attach or send files.
        using Upload = UploadAttachmentPermissionWatcher;
        addDecisionRow("upload: unknown attachment", watcher<Upload>(NoAttachment, Member),
                       denied(noAttachment));
        addDecisionRow("upload: owner", watcher<Upload>(MemberFile, Member), granted());
        addDecisionRow("upload: moderator", watcher<Upload>(MemberFile, Moderator), granted());
        addDecisionRow("upload: admin", watcher<Upload>(MemberFile, Admin), granted());
        addDecisionRow("upload: another member", watcher<Upload>(MemberFile, Guest),
                       denied(notFileOwner));
        addDecisionRow("upload: suspended admin", watcher<Upload>(MemberFile, SuspendedAdmin),
                       denied(notFileOwner));
        addDecisionRow("upload: no member", watcher<Upload>(MemberFile, Outsider),
                       denied(notFileOwner), {logged(noMember(Outsider, Lobby))});
        addDecisionRow("upload: owner who may send files only", watcher<Upload>(GuestFile, Guest),
                       granted());
        addDecisionRow("upload: owner who may neither attach nor send files",
                       watcher<Upload>(ReplyFile, Guest), denied());
        addDecisionRow("upload: admin who is no member", watcher<Upload>(ChatFile, Admin),
                       denied());

        using Download = DownloadAttachmentPermissionWatcher;
        addDecisionRow("download: one", watcher<Download>(MemberFile, Guest), granted());
        addDecisionRow("download: none", watcher<Download>(QList<qint64>(), Outsider), granted());
        addDecisionRow("download: the second one missing",
                       watcher<Download>(QList<qint64>{MemberFile, NoAttachment, ChatFile}, Guest),
                       denied(noAttachment));
        addDecisionRow("download: admin who is no member",
                       watcher<Download>(QList<qint64>{MemberFile, ChatFile}, Admin),
                       denied(noMember(Admin, MemberChat)));
        addDecisionRow("download: first denial in list order",
                       watcher<Download>(QList<qint64>{ChatFile, NoAttachment}, Admin),
                       denied(noMember(Admin, MemberChat)));

        using RenameOrDelete = RenameOrDeleteAttachmentPermissionWatcher;
        addDecisionRow("rename or delete: unknown attachment",
                       watcher<RenameOrDelete>(NoAttachment, Admin), denied(noAttachment));
        addDecisionRow("rename or delete: admin", watcher<RenameOrDelete>(MemberFile, Admin),
                       granted());
        addDecisionRow("rename or delete: moderator",
                       watcher<RenameOrDelete>(MemberFile, Moderator), granted());
        addDecisionRow("rename or delete: owner", watcher<RenameOrDelete>(MemberFile, Member),
                       granted());
        addDecisionRow("rename or delete: owner who may not attach",
                       watcher<RenameOrDelete>(GuestFile, Guest), denied());
        addDecisionRow("rename or delete: another member",
                       watcher<RenameOrDelete>(MemberFile, Guest), denied(notFileOwner));
        addDecisionRow("rename or delete: no member", watcher<RenameOrDelete>(MemberFile, Outsider),
                       denied(notFileOwner), {logged(noMember(Outsider, Lobby))});

        using Move = MoveAttachmentToAnotherTextMessagePermissionWatcher;
        addDecisionRow("move: owner to his message", watcher<Move>(MemberFile, MemberNote, Member),
                       granted());
        addDecisionRow("move: to another's message", watcher<Move>(MemberFile, LobbyIssue, Member),
                       denied());
        addDecisionRow("move: a file he may not take away",
                       watcher<Move>(GuestFile, MemberNote, Guest), denied());
        addDecisionRow("move: moderator", watcher<Move>(MemberFile, GuestNote, Moderator),
                       granted());
        addDecisionRow("move: unknown message", watcher<Move>(MemberFile, NoTextMessage, Admin),
                       denied());
    }

    void decisions() { verifyDecision(m_fixture->engine()); }

private:
    RowFixture m_fixture{{"decisions"}};
};

STORAGE_TEST_MAIN(TestAttachmentPermissionWatchers)

#include "tst_attachment_permission_watchers.moc"
