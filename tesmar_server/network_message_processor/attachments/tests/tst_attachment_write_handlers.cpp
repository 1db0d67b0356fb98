/*
 * Drives the attachment requests against a started server over client connections and checks
 * replies, stored attachments and files on disk. The helpers at the top turn a request and its
 * reply into one value that can be compared. A typical test logs in, creates an attachment, sends
 * the writes in the order an uploading client would, and reads the attachment back. Refusals
 * arrive in two ways, inside the response or as a ServerErrorEvent, and the tests pick the helper
 * accordingly.
 */
#include "attachments/tests/attachment_handler_test_bed.h"
#include "messages/attachment_transfer/append_attachment_chunk_request.h"
#include "messages/attachment_transfer/append_attachment_chunk_response.h"
#include "messages/attachment_transfer/set_attachment_file_checksum_request.h"
#include "messages/attachment_transfer/set_attachment_file_checksum_response.h"
#include "messages/attachment_transfer/set_attachment_thumbnail_request.h"
#include "messages/attachment_transfer/set_attachment_thumbnail_response.h"
#include "messages/attachment_transfer/update_attachment_state_request.h"
#include "messages/attachment_transfer/update_attachment_state_response.h"
#include "messages/attachments/delete_attachment_request.h"
#include "messages/attachments/delete_attachment_response.h"
#include "messages/attachments/move_attachment_to_another_text_message_request.h"
#include "messages/attachments/move_attachment_to_another_text_message_response.h"
#include "messages/attachments/rename_attachment_request.h"
#include "messages/attachments/rename_attachment_response.h"
#include "storage_impl.h"

#include <QtEndian>
#include <QtTest>

using namespace client_server_protocol;
using namespace attachment_handler_test;
using test_support::NativeTestClient;

// Lets the enum travel through a QTest data column, as the state column of uploadRoad_data()
// needs. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(AttachmentState::Value)

namespace {

// Returns the chunk's own error code. A missing response, another attachment's id or a general
// response error all become UnknownError, so none of them can pass for Ok. A refusal that comes as
// an event has no such response and has to be read with deniedByEvent().
AppendAttachmentChunkError::Value append(NativeTestClient &client, qint64 attachmentId,
                                         qint64 offset, const QByteArray &data)
{
    // The offset is sent as given, which lets tests send wrong ones on purpose.
    const auto response = ask<AppendAttachmentChunkResponse>(
        client, AppendAttachmentChunkRequest(client.nextRequestId(), attachmentId, offset, data));
    if (response == nullptr || response->attachmentId() != attachmentId ||
        response->error().errorCode() != ResponseErrorCode::NoError)
        return AppendAttachmentChunkError::UnknownError;
    return response->appendError().value();
}

// The error text of the response; "(no response)" when none came.
template <class Response> QString errorOf(NativeTestClient &client, const Request &request)
{
    // A success gives an empty text, so tests compare with QString(). The placeholder for silence
    // keeps a lost response from looking like a success.
    const std::unique_ptr<Response> response = ask<Response>(client, request);
    return response == nullptr ? QStringLiteral("(no response)") : response->error().errorText();
}

// Passes the checksum on unchecked, so a test can declare one that does not fit the data.
QString setChecksum(NativeTestClient &client, qint64 attachmentId, const QByteArray &checksum)
{
    return errorOf<SetAttachmentFileChecksumResponse>(
        client, SetAttachmentFileChecksumRequest(client.nextRequestId(), attachmentId, checksum));
}

// Its response is not decoded by the registry.
QString updateState(NativeTestClient &client, qint64 attachmentId, AttachmentState state)
{
    client.send(UpdateAttachmentStateRequest(client.nextRequestId(), attachmentId, state));
    // ask() would wait for a decoded message; this reads the raw frames and drops those of other
    // types until the wanted one comes.
    const auto response = takeUndecoded<UpdateAttachmentStateResponse>(client);
    return response == nullptr ? QStringLiteral("(no response)") : response->error().errorText();
}

// Where the server keeps the attachment's file: under the hex SHA-1 of the id's little-endian
// bytes, split after two and four digits.
QString attachmentFilePath(const QString &attachmentsDir, qint64 attachmentId)
{
    // Fixes the byte order, so the hash of an id is the same on a big-endian machine.
    const qint64 littleEndianId = qToLittleEndian(attachmentId);
    const QString hash = QString::fromLatin1(
        sha1(QByteArray(reinterpret_cast<const char *>(&littleEndianId), sizeof(littleEndianId)))
            .toHex());
    // The 40 hex digits split into 2, 2 and 36: a hash starting with abcdef lies in ab/cd/ef and
    // so on. The deletion tests depend on these two directory levels.
    return attachmentsDir + '/' + hash.left(2) + '/' + hash.mid(2, 2) + '/' + hash.mid(4);
}

} // namespace

// The test functions build their own AttachmentServer, and data rows run the function anew, so no
// attachment of one test is seen by another. QTest finds the private slots by name and takes the
// rows for a test from the slot with the same name and _data at the end.
class TestAttachmentWriteHandlers : public QObject
{
    Q_OBJECT

private slots:
    // Created, checksum declared, chunks in order; the server's SHA-1 decides.
    void uploadRoad_data()
    {
        // The names and types here must match the QFETCH lines in uploadRoad(), and the rows give
        // their values in the order of the columns.
        QTest::addColumn<QByteArray>("checksum");
        QTest::addColumn<AttachmentState::Value>("state");
        QTest::newRow("checksum matches")
            << sha1("0123456789") << AttachmentState::ReadyForDownloadFromServerToClient;
        // A well-formed SHA-1, but of other data than the chunks carry, so the upload runs to its
        // end and fails only at the comparison.
        QTest::newRow("checksum differs")
            << sha1("something else") << AttachmentState::ChecksumVerificationOnServerSideMismatch;
    }

    void uploadRoad()
    {
        QFETCH(QByteArray, checksum);
        QFETCH(AttachmentState::Value, state);
        using E = AppendAttachmentChunkError;
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        // Ten bytes, the length of the content 0123456789 that the chunks below add up to.
        const Attachment created = createAttachment(*author, 10);
        QVERIFY(!created.isNull());
        QCOMPARE(created.attachmentState().value(), AttachmentState::Initial);
        QCOMPARE(created.roomId(), roomId);
        const qint64 id = created.attachmentId();

        // Offset and length would be right; what is missing is the checksum, without which the
        // attachment is still in its initial state.
        QCOMPARE(append(*author, id, 0, "0123"), E::WrongAttachmentStateError);
        QCOMPARE(setChecksum(*author, id, checksum), QString());
        // The checksum can be declared once: even the same value is refused the second time.
        QCOMPARE(setChecksum(*author, id, checksum),
                 QStringLiteral("Attachment already has checksum"));
        // Declaring the checksum is what opens the upload; no chunk has been accepted yet.
        QCOMPARE(readAttachment(*author, id).attachmentState().value(),
                 AttachmentState::UploadFromClientToServerInProgress);
        // Nothing is stored yet, so the only offset that fits is 0.
        QCOMPARE(append(*author, id, 1, "123"), E::WrongChunkOffsetError);
        // Eleven bytes from offset 0 would pass the declared size of 10.
        QCOMPARE(append(*author, id, 0, "0123456789X"), E::ChunkDataTooLongError);
        QCOMPARE(append(*author, id, 0, "0123"), E::Ok);
        // Four bytes are stored now, so the next offset is 4 and a repeated chunk is refused, not
        // written twice.
        QCOMPARE(append(*author, id, 0, "0123"), E::WrongChunkOffsetError);
        // 4 stored bytes and 6 new ones make 10, which completes the file.
        QCOMPARE(append(*author, id, 4, "456789"), E::Ok);
        // The Ok for the last chunk says nothing about the checksum, so the outcome has to be
        // awaited.
        QVERIFY(waitForState(*author, id, state));
        // The offset equals the stored size, yet the state is what gets reported: a finished
        // upload takes no more data, whichever way it ended.
        QCOMPARE(append(*author, id, 10, "a"), E::WrongAttachmentStateError);

        // Only the beginning of the file's path is expected in the log line. In the row with the
        // matching checksum the client instead tries to mark the finished upload as failed and is
        // refused.
        const QString path = server.attachmentsDir();
        if (state == AttachmentState::ChecksumVerificationOnServerSideMismatch)
            QVERIFY(server.process().waitForOutput(
                "ChecksumVerificationOnServerSideMismatch : \"report.pdf\" : " + path));
        else
            QCOMPARE(updateState(*author, id, AttachmentState::UploadFromClientToServerFailed),
                     QStringLiteral("AttachmentState is in it's final state."));
    }

    // With a size of 0 there is no last byte to end the upload, so an empty chunk has to do it.
    void zeroByteAttachment()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        const qint64 id = createAttachment(*author, 0).attachmentId();
        QCOMPARE(setChecksum(*author, id, sha1(QByteArray())), QString());
        // One byte is already more than the declared 0. The answer concerns the length and not the
        // state, which shows that the checksum alone has not finished the upload.
        QCOMPARE(append(*author, id, 0, "x"), AppendAttachmentChunkError::ChunkDataTooLongError);
        // Accepted at offset 0, and followed by the checksum comparison like any completing chunk.
        QCOMPARE(append(*author, id, 0, QByteArray()), AppendAttachmentChunkError::Ok);
        QVERIFY(waitForState(*author, id, AttachmentState::ReadyForDownloadFromServerToClient));
    }

    // Ready for download comes from the server's checksum only; other states from the client.
    void clientStates()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        const qint64 id = createAttachment(*author, 10).attachmentId();
        // Only the presence of an error is checked, not its wording; the line after it makes sure
        // that the refused state was not stored.
        QVERIFY(!updateState(*author, id, AttachmentState::ReadyForDownloadFromServerToClient)
                     .isEmpty());
        QCOMPARE(readAttachment(*author, id).attachmentState().value(), AttachmentState::Initial);
        // Accepted straight from the initial state, since a client can fail before it has a
        // checksum to declare.
        QCOMPARE(updateState(*author, id, AttachmentState::ChecksumCalculationOnClientSideFailed),
                 QString());
        QCOMPARE(readAttachment(*author, id).attachmentState().value(),
                 AttachmentState::ChecksumCalculationOnClientSideFailed);
    }

    void createForMessages()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        const auto member = server.login("member");
        QVERIFY(author != nullptr && member != nullptr);
        // -1: the requester's newest message in the room.
        QCOMPARE(createAttachment(*author, 5, -1).textMessageId(), emptyTextMessageId);
        // The member is in the room but has written nothing there, so no newest message is found.
        // The permission check refuses before the handler runs, which is why an event is awaited
        // and not a CreateAttachmentResponse.
        QCOMPARE(deniedByEvent(*member, CreateAttachmentRequest(member->nextRequestId(), -1, roomId,
                                                                "a.txt", 5)),
                 QStringLiteral("Permission denied: TextMessage not found by textMessageId=-1."));
        // The message decides the room.
        const Attachment elsewhere = createAttachment(*author, 5, otherRoomTextMessageId);
        // The helper always sends room 10, while message 200 lies in room 20; the attachment must
        // carry 20.
        QCOMPARE(elsewhere.roomId(), otherRoomId);
    }

    void rename_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("stored");
        // Blanks and the tab at the ends go, the blank between the words stays.
        QTest::newRow("trimmed") << "  new name.txt \t" << QString() << "new name.txt";
        // The stored column holds the name given by createAttachment(), because a refused renaming
        // must leave it alone.
        QTest::newRow("blanks only") << "   "
                                     << "Attachment filename cannot be empty"
                                     << "report.pdf";
    }

    void rename()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, error);
        QFETCH(QString, stored);
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        const qint64 id = createAttachment(*author, 10).attachmentId();
        QCOMPARE(errorOf<RenameAttachmentResponse>(
                     *author, RenameAttachmentRequest(author->nextRequestId(), id, fileName)),
                 error);
        // Read back in both rows, so an error that still changed the name would be noticed.
        QCOMPARE(readAttachment(*author, id).fileName(), stored);
    }

    void move()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        const qint64 id = createAttachment(*author, 10).attachmentId();
        // The author belongs to both rooms, so he may also read the attachment after the move.
        QCOMPARE(errorOf<MoveAttachmentToAnotherTextMessageResponse>(
                     *author, MoveAttachmentToAnotherTextMessageRequest(author->nextRequestId(), id,
                                                                        otherRoomTextMessageId)),
                 QString());
        const Attachment moved = readAttachment(*author, id);
        // The request named only message 200, but both values change: the message from 100 to 200
        // and the room from 10 to 20.
        QCOMPARE(moved.textMessageId(), otherRoomTextMessageId);
        QCOMPARE(moved.roomId(), otherRoomId);
    }

    // The file, its thumbnail and both hash directories go; a deletion in the middle of an
    // upload leaves nothing that a later chunk could write to.
    void deleteDuringUpload()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        const qint64 id = createAttachment(*author, 10).attachmentId();
        QCOMPARE(setChecksum(*author, id, sha1("0123456789")), QString());
        // Four of ten bytes, so the upload is still open when the deletion comes.
        QCOMPARE(append(*author, id, 0, "0123"), AppendAttachmentChunkError::Ok);
        // Puts a second file beside the unfinished one, so the deletion has two files to remove.
        QCOMPARE(errorOf<SetAttachmentThumbnailResponse>(
                     *author, SetAttachmentThumbnailRequest(author->nextRequestId(), id, "png")),
                 QString());
        QVERIFY(readAttachment(*author, id).properties().hasThumbnail());
        QDir attachments(server.attachmentsDir());
        // File and thumbnail share one first-level directory. This also proves that there is
        // something on disk, without which the check after the deletion would mean nothing.
        QCOMPARE(attachments.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

        QCOMPARE(errorOf<DeleteAttachmentResponse>(
                     *author, DeleteAttachmentRequest(author->nextRequestId(), id)),
                 QString());
        // Not only the two hash levels but also the attachments directory itself is gone once it
        // is empty.
        QVERIFY(!QFileInfo::exists(server.attachmentsDir()));
        // Offset 4 is where the upload would have gone on. The chunk is refused because its
        // attachment no longer exists, before any question of offset or state.
        QCOMPARE(
            deniedByEvent(*author,
                          AppendAttachmentChunkRequest(author->nextRequestId(), id, 4, "456789")),
            QStringLiteral("Permission denied: Attachment not found by attachmentId=%1.").arg(id));
        // Checked again because a chunk that got through would have created the directories anew.
        QVERIFY(!QFileInfo::exists(server.attachmentsDir()));
    }

    // The server keeps its attachment store from the start: the deletion removes the files of
    // an attachment that no transfer request came for.
    void deleteWithoutTransferBefore()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        // No checksum or chunk is sent for this attachment, so the server itself has written no
        // file for it.
        const qint64 id = createAttachment(*author, 3).attachmentId();
        // The test puts the files where the server looks for them, so it breaks if the server's
        // naming scheme changes without attachmentFilePath().
        const QString path = attachmentFilePath(server.attachmentsDir(), id);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The thumbnail lies next to the file, under the same name with _thumb.png added.
        for (const QString &file : {path, path + "_thumb.png"}) {
            // The QFile is destroyed at the end of each round, which closes it and writes its data
            // out before the deletion is requested.
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly) && written.write("abc") == 3);
        }

        QCOMPARE(errorOf<DeleteAttachmentResponse>(
                     *author, DeleteAttachmentRequest(author->nextRequestId(), id)),
                 QString());
        QVERIFY(!QFileInfo::exists(server.attachmentsDir()));
    }

    // The message without text goes with its last attachment when its author deletes it; the
    // message with text stays.
    void deleteLastAttachment()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        // One attachment for the message with text and two for the one without, so the deletions
        // below meet a text that keeps its message, a message with one attachment left and one
        // with none.
        const qint64 withText = createAttachment(*author, 1, textMessageId).attachmentId();
        const qint64 first = createAttachment(*author, 1, emptyTextMessageId).attachmentId();
        const qint64 second = createAttachment(*author, 1, emptyTextMessageId).attachmentId();
        // The order matters for the last two: after first, message 101 still has second and stays;
        // after second it is empty and goes.
        for (qint64 id : {withText, first, second})
            QCOMPARE(errorOf<DeleteAttachmentResponse>(
                         *author, DeleteAttachmentRequest(author->nextRequestId(), id)),
                     QString());
        // The server has to end before the test opens the same database, so that the result is
        // read from what it left on disk. An exit code of 0 is required too.
        QCOMPARE(server.process().stop(), 0);
        StorageImpl storage(server.process().databasePath());
        QVERIFY(!storage.textMessageDao()->findTextMessageByTextMessageId(textMessageId).isNull());
        QVERIFY(
            storage.textMessageDao()->findTextMessageByTextMessageId(emptyTextMessageId).isNull());
    }

    // Another member may not write someone else's upload; an administrator may.
    void writesOfOthers_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("isGranted");
        // The member is in the same room as the author, so the refusal comes from ownership and
        // not from a missing membership.
        QTest::newRow("member") << "member" << false;
        QTest::newRow("admin") << "admin" << true;
    }

    void writesOfOthers()
    {
        QFETCH(QString, userName);
        QFETCH(bool, isGranted);
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        const auto other = server.login(userName);
        QVERIFY(author != nullptr && other != nullptr);
        const qint64 id = createAttachment(*author, 10).attachmentId();
        // The author opens the upload first, so the chunk sent by the other user is not turned
        // down for the attachment's state.
        QCOMPARE(setChecksum(*author, id, sha1("0123456789")), QString());
        // One text serves the event and the responses alike; for the administrator it is empty,
        // which stands for success.
        const QString refusal =
            isGranted
                ? QString()
                : QStringLiteral("Permission denied: The requester user is not the owner of this "
                                 "attachment.");
        // The refused chunk is answered by an event and the accepted one by its response, so the
        // two rows need different helpers. The thumbnail and state requests below carry the
        // refusal in their own responses.
        if (isGranted)
            QCOMPARE(append(*other, id, 0, "0123"), AppendAttachmentChunkError::Ok);
        else
            QCOMPARE(deniedByEvent(
                         *other, AppendAttachmentChunkRequest(other->nextRequestId(), id, 0, "0")),
                     refusal);
        QCOMPARE(errorOf<SetAttachmentThumbnailResponse>(
                     *other, SetAttachmentThumbnailRequest(other->nextRequestId(), id, "png")),
                 refusal);
        QCOMPARE(updateState(*other, id, AttachmentState::UploadFromClientToServerInProgress),
                 refusal);
        // Both rows reach this with the upload in progress, and the author may still set the state
        // back.
        QCOMPARE(updateState(*author, id, AttachmentState::Initial), QString());
        const Attachment stored = readAttachment(*author, id);
        // The flag shows that the administrator's thumbnail was recorded and the member's was not.
        QCOMPARE(stored.properties().hasThumbnail(), isGranted);
        // The directory appears with the first file written, so its absence proves that the
        // refused requests left nothing on disk.
        QCOMPARE(QFileInfo(server.attachmentsDir()).exists(), isGranted);
        // The checksum request of another user is refused by ownership before its own rule.
        if (!isGranted)
            QCOMPARE(setChecksum(*other, id, sha1("other")), refusal);
    }
};

// Supplies main() and runs the slots. The moc file after it is needed because the class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestAttachmentWriteHandlers)
#include "tst_attachment_write_handlers.moc"
