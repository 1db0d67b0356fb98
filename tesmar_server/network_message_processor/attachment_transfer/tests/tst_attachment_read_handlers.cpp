/*
 * Runs the attachment read requests against a started server through real client connections. The
 * helpers create an attachment, declare its checksum and append its bytes in that order, which the
 * server requires, and then ask for chunks or file information. The tests compare the answers with
 * the uploaded content, with the error texts of the handlers and, for the lists, with the rooms in
 * which the attachments were created.
 */
#include "attachments/tests/attachment_handler_test_bed.h"
#include "messages/attachment_transfer/append_attachment_chunk_request.h"
#include "messages/attachment_transfer/append_attachment_chunk_response.h"
#include "messages/attachment_transfer/attachment_chunk_request.h"
#include "messages/attachment_transfer/attachment_chunk_response.h"
#include "messages/attachment_transfer/attachment_file_info_request.h"
#include "messages/attachment_transfer/attachment_file_info_response.h"
#include "messages/attachment_transfer/attachment_thumbnail_request.h"
#include "messages/attachment_transfer/attachment_thumbnail_response.h"
#include "messages/attachment_transfer/set_attachment_file_checksum_request.h"
#include "messages/attachment_transfer/set_attachment_file_checksum_response.h"
#include "messages/attachment_transfer/set_attachment_thumbnail_request.h"
#include "messages/attachment_transfer/set_attachment_thumbnail_response.h"
#include "messages/synchronisation/attachment_id_to_last_modified_request.h"
#include "messages/synchronisation/attachment_id_to_last_modified_response.h"
#include "messages/synchronisation/attachment_pages_request.h"
#include "messages/synchronisation/attachment_pages_response.h"
#include "messages/synchronisation/attachment_summary_checksums_request.h"
#include "messages/synchronisation/attachment_summary_checksums_response.h"

#include <QRandomGenerator>
#include <QtTest>

#include <limits>

using namespace client_server_protocol;
using namespace attachment_handler_test;
using test_support::NativeTestClient;

namespace {

// The largest chunk an answer carries: the frame limit less room for the rest of the answer.
constexpr qint32 maxDataChunkLength = 8 * 1024 * 1024 - 64 * 1024;

// Sends one chunk and waits for its answer. No answer at all counts as a failure, the same as an
// error code.
bool append(NativeTestClient &client, qint64 attachmentId, qint64 offset, const QByteArray &data)
{
    const auto response = ask<AppendAttachmentChunkResponse>(
        client, AppendAttachmentChunkRequest(client.nextRequestId(), attachmentId, offset, data));
    return response != nullptr && response->appendError() == AppendAttachmentChunkError::Ok;
}

// A new attachment of the author's, its checksum declared and the first bytes uploaded.
qint64 uploaded(NativeTestClient &author, const QByteArray &content, qint64 uploadedSize)
{
    // The attachment is created with the size of the whole content, even when only a part is
    // uploaded below.
    const qint64 id = createAttachment(author, content.size()).attachmentId();
    // This must precede the chunks, because it moves the attachment into the upload state.
    const auto checksum = ask<SetAttachmentFileChecksumResponse>(
        author, SetAttachmentFileChecksumRequest(author.nextRequestId(), id, sha1(content)));
    if (checksum == nullptr || checksum->error().errorCode() != ResponseErrorCode::NoError)
        return -1;
    // Steps of 4 MiB, with the last one cut to what is left: 24 MiB go up in six chunks, 10 bytes
    // in one.
    for (qint64 offset = 0; offset < uploadedSize;) {
        const qint64 size = std::min<qint64>(4 * 1024 * 1024, uploadedSize - offset);
        if (!append(author, id, offset, content.mid(offset, size)))
            return -1;
        offset += size;
    }
    return id;
}

std::unique_ptr<AttachmentChunkResponse> readChunk(NativeTestClient &client, qint64 attachmentId,
                                                   qint64 offset, qint32 length)
{
    return ask<AttachmentChunkResponse>(
        client, AttachmentChunkRequest(client.nextRequestId(), attachmentId, offset, length));
}

// Gives whether the file exists and its uploaded size.
std::pair<bool, qint64> fileInfo(NativeTestClient &client, qint64 attachmentId)
{
    const auto response = ask<AttachmentFileInfoResponse>(
        client, AttachmentFileInfoRequest(client.nextRequestId(), attachmentId));
    // A missing or mismatched answer becomes a pair that no test expects, so it cannot pass for
    // the {false, 0} of an absent file.
    if (response == nullptr || response->attachmentId() != attachmentId)
        return {true, -1};
    return {response->isFileExistOnServer(), response->uploadedPartSize()};
}

} // namespace

// Each test starts its own server and logs in its own clients; chunkReads does so once for each
// data row.
class TestAttachmentReadHandlers : public QObject
{
    Q_OBJECT

private slots:
    // 50 MB up and down in chunks; a download asking for the largest length gets chunks that
    // fit in a frame, also compressed.
    void largeFileUpAndDown()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        // Left uninitialized because the next lines fill it completely: 50000000 bytes are exactly
        // 12500000 values of four bytes.
        QByteArray content(50 * 1000 * 1000, Qt::Uninitialized);
        // The fixed seed gives the same content on each run. Random bytes hardly compress, so full
        // chunks have to fit in the frame at their own length.
        QRandomGenerator random(42);
        random.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
        const qint64 half = 24 * 1024 * 1024;
        const qint64 id = uploaded(*author, content, half);
        QVERIFY(id > 0);
        // The reported size equals the bytes sent so far, which is the offset at which the second
        // loop goes on.
        QCOMPARE(fileInfo(*author, id), std::make_pair(true, half));
        // mid() stops at the end of the content, so the sixth and last chunk holds the remaining
        // 3862656 bytes.
        for (qint64 offset = half; offset < content.size(); offset += 4 * 1024 * 1024)
            QVERIFY(append(*author, id, offset, content.mid(offset, 4 * 1024 * 1024)));
        // A client cannot set this state itself, so reaching it shows that the server verified the
        // checksum.
        QVERIFY(waitForState(*author, id, AttachmentState::ReadyForDownloadFromServerToClient));

        QByteArray downloaded;
        // Each request starts where the received data ends. Six full chunks of 8323072 bytes make
        // 49938432, the seventh brings the last 61568, and the eighth comes back empty and ends
        // the loop.
        for (;;) {
            const auto chunk =
                readChunk(*author, id, downloaded.size(), std::numeric_limits<qint32>::max());
            QVERIFY(chunk != nullptr);
            QCOMPARE(chunk->error().errorCode(), ResponseErrorCode::NoError);
            QCOMPARE(chunk->offset(), downloaded.size());
            if (chunk->data().isEmpty())
                break;
            // The requested length is the largest qint32, so the size received is set by the
            // server's limit or by the end of the file.
            QCOMPARE(chunk->data().size(),
                     std::min<qsizetype>(maxDataChunkLength, content.size() - downloaded.size()));
            downloaded += chunk->data();
        }
        QVERIFY(downloaded == content);
    }

    // Rows for a file that holds the ten bytes 0123456789. Reads at or past the end and a negative
    // length are expected to give empty data, not an error.
    void chunkReads_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint32>("length");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("middle") << qint64(4) << 3 << QByteArray("456");
        // Five bytes are asked for at offset 8, but only two are left.
        QTest::newRow("fewer at the end") << qint64(8) << 5 << QByteArray("89");
        QTest::newRow("at the end") << qint64(10) << 5 << QByteArray();
        QTest::newRow("past the end") << qint64(50) << 5 << QByteArray();
        QTest::newRow("negative length") << qint64(0) << -1 << QByteArray();
    }

    void chunkReads()
    {
        QFETCH(qint64, offset);
        QFETCH(qint32, length);
        QFETCH(QByteArray, data);
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        const qint64 id = uploaded(*author, "0123456789", 10);
        QVERIFY(id > 0);
        const auto chunk = readChunk(*author, id, offset, length);
        QVERIFY(chunk != nullptr);
        // An empty error text is expected in every row, which sets these empty results apart from
        // a failed read.
        QCOMPARE(chunk->error().errorText(), QString());
        QCOMPARE(chunk->attachmentId(), id);
        // The offset comes back as it was asked for, even past the end.
        QCOMPARE(chunk->offset(), offset);
        QCOMPARE(chunk->data(), data);
    }

    // No file yet: no chunk, no size; an unknown id is refused before the file store.
    void withoutFile()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        QVERIFY(author != nullptr);
        // Only created: no checksum is declared and no chunk is sent, so there is no file.
        const qint64 id = createAttachment(*author, 10).attachmentId();
        const auto chunk = readChunk(*author, id, 0, 10);
        QVERIFY(chunk != nullptr);
        QCOMPARE(chunk->error().errorText(), QStringLiteral("Cannot read attachment chunk"));
        QCOMPARE(chunk->data(), QByteArray());
        QCOMPARE(fileInfo(*author, id), std::make_pair(false, qint64(0)));
        // File information needs no permission, so the unknown id reaches the handler, which
        // answers and logs it.
        QCOMPARE(fileInfo(*author, 999), std::make_pair(false, qint64(0)));
        QVERIFY(server.process().waitForOutput("Attachment not fount by attachmentId= 999"));
        // The same id in a chunk request is stopped by the permission check and is answered by a
        // denial event.
        QVERIFY(!deniedByEvent(*author, AttachmentChunkRequest(author->nextRequestId(), 999, 0, 1))
                     .isEmpty());
    }

    void thumbnails()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        const auto member = server.login("member");
        QVERIFY(author != nullptr && member != nullptr);
        const qint64 id = createAttachment(*author, 10).attachmentId();
        // Reads as the other member, while the author sets the image, so the test also covers
        // access by someone who did not upload it.
        const auto read = [&] {
            return ask<AttachmentThumbnailResponse>(
                *member, AttachmentThumbnailRequest(member->nextRequestId(), id));
        };
        // Read before a thumbnail is set, to see the failure answer.
        auto response = read();
        QVERIFY(response != nullptr);
        QCOMPARE(response->error().errorText(), QStringLiteral("Cannot read attachment thumbnail"));
        QCOMPARE(response->thumbnailImageData(), QByteArray());
        const QByteArray image(70000, '\x89');
        // An answer alone does not prove that the image was stored, since the handler reports no
        // failure. The second read does.
        QVERIFY(ask<SetAttachmentThumbnailResponse>(
                    *author, SetAttachmentThumbnailRequest(author->nextRequestId(), id, image)) !=
                nullptr);
        response = read();
        QVERIFY(response != nullptr);
        QCOMPARE(response->error().errorText(), QString());
        QCOMPARE(response->attachmentId(), id);
        QCOMPARE(response->thumbnailImageData(), image);
    }

    // Covers the lists and summaries of attachments, with two in one room and a third in another.
    void listsAndChecksums()
    {
        AttachmentServer server;
        QVERIFY(server.isStarted());
        const auto author = server.login("author");
        const auto outsider = server.login("outsider");
        QVERIFY(author != nullptr && outsider != nullptr);
        const qint64 first = createAttachment(*author, 1).attachmentId();
        const qint64 second = createAttachment(*author, 2).attachmentId();
        createAttachment(*author, 3, otherRoomTextMessageId);

        // The ids are given in reverse, but the answer is expected in the order of creation.
        const auto attachments = ask<AttachmentsResponse>(
            *author, AttachmentsRequest(author->nextRequestId(), FlatSet<qint64>({second, first})));
        QVERIFY(attachments != nullptr);
        QList<qint64> ids;
        for (const Attachment &attachment : attachments->attachments())
            ids.append(attachment.attachmentId());
        QCOMPARE(ids, QList<qint64>({first, second}));

        // The range starts at the second id, so the first attachment must be left out.
        const auto lastModified = ask<AttachmentIdToLastModifiedResponse>(
            *author, AttachmentIdToLastModifiedRequest(author->nextRequestId(), roomId,
                                                       EntityIdRange(second, second + 100)));
        QVERIFY(lastModified != nullptr);
        QCOMPARE(lastModified->roomId(), roomId);
        QCOMPARE(lastModified->attachmentIdToLastModifiedMap().keys(), QList<qint64>({second}));

        const auto pages = ask<AttachmentPagesResponse>(
            *author, AttachmentPagesRequest(author->nextRequestId(), roomId, 1));
        QVERIFY(pages != nullptr);
        // The two attachments of the room fill two pages; the one in the other room must not add a
        // third.
        QCOMPARE(pages->attachmentPages().size(), 2);

        const auto checksums = ask<AttachmentSummaryChecksumsResponse>(
            *author, AttachmentSummaryChecksumsRequest(author->nextRequestId(), 10));
        QVERIFY(checksums != nullptr);
        // The author sees a checksum for both rooms.
        QCOMPARE(checksums->roomIdToChecksumMap().keys(), QList<qint64>({roomId, otherRoomId}));
        QVERIFY(!checksums->roomIdToChecksumMap().value(roomId).isEmpty());
        const auto none = ask<AttachmentSummaryChecksumsResponse>(
            *outsider, AttachmentSummaryChecksumsRequest(outsider->nextRequestId(), 10));
        QVERIFY(none != nullptr);
        // The outsider gets an empty map and not an error.
        QVERIFY(none->roomIdToChecksumMap().isEmpty());
    }
};

// The test class is declared in a source file, so its moc file has to be included after it.
QTEST_MAIN(TestAttachmentReadHandlers)
#include "tst_attachment_read_handlers.moc"
