/*
 * Exercises the attachment store against real files: path layout, chunked appends and reads, idle
 * closing, deletion, whole-file writes, imports and refusal of unsuitable directories. Qt Test
 * runs each function once per row of its _data partner, where it has one. All tests but the last
 * build their own AttachmentTestBed, so no state passes between rows. Expected contents are read
 * from disk with readFile rather than through the store, so a fault in reading cannot hide one in
 * writing.
 */
#include "engine.h"
#include "log_capture.h"
#include "rooms/room_engine.h"
#include "server/tesmar_server.h"
#include "tests/attachment_test_bed.h"
#include "users/user_engine.h"
#include "util/time_range.h"
#include "wait_until.h"

#include <QTemporaryFile>
#include <QtTest>

#include <functional>

using attachment_test::AttachmentTestBed;
using attachment_test::readFile;
using attachment_test::sha1;
using test_support::LogCapture;
using test_support::waitUntil;

namespace {

// One append call and the result it must give. A row holds a list of them, applied in order to the
// same attachment.
struct Chunk {
    qint64 offset;
    QByteArray data;
    // The plain enum value, which is compared with the value() of the returned error.
    AppendAttachmentChunkError::Value expected;
};

using Chunks = QList<Chunk>;
using EngineDeletion = std::function<void(Engine *, qint64 attachmentId)>;

} // namespace

// Qt Test carries row data in QVariant-like storage, so column types of our own must be known to
// the meta-type system.
Q_DECLARE_METATYPE(Chunks)
Q_DECLARE_METATYPE(EngineDeletion)
Q_DECLARE_METATYPE(AttachmentState::Value)

class TestAttachmentFileStorage : public QObject
{
    Q_OBJECT

private slots:
    void hashedPaths_data()
    {
        QTest::addColumn<qint64>("attachmentId");
        QTest::addColumn<QByteArray>("idBytes");
        // The explicit length 8 is needed: without it the array would end at the first zero byte
        // and hold just one byte.
        QTest::newRow("1") << qint64(1) << QByteArray("\x01\0\0\0\0\0\0\0", 8);
        QTest::newRow("bytes in little-endian order")
            << qint64(0x0102030405060708) << QByteArray("\x08\x07\x06\x05\x04\x03\x02\x01", 8);
        // In two's complement -1 is eight bytes of 0xff, so negative ids have a path as well.
        QTest::newRow("-1") << qint64(-1) << QByteArray(8, '\xff');
    }

    void hashedPaths()
    {
        QFETCH(qint64, attachmentId);
        QFETCH(QByteArray, idBytes);
        AttachmentTestBed bed;
        // The expected path is built from literal bytes, independent of the store's own conversion
        // of the id.
        const QString h = QString::fromLatin1(sha1(idBytes).toHex());
        QCOMPARE(bed.storage()->attachmentFilePathName(attachmentId),
                 bed.attachmentsDir() + "/" + h.left(2) + "/" + h.mid(2, 2) + "/" + h.mid(4));
    }

    // The first row walks a 10-byte file. Offset 1 on an empty file is wrong, then 4 bytes go in.
    // Offset 0 repeats, 2 overlaps and 6 leaves a gap, so all three are refused. At offset 4, 7
    // bytes would make 11 and are too long, an empty chunk is accepted, and 6 bytes reach exactly
    // 10. After that, one more byte at 10 is too long and an old offset is still wrong.
    void appendChunks_data()
    {
        using E = AppendAttachmentChunkError;
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<AttachmentState::Value>("state");
        QTest::newRow("in order, refusals leave the file unchanged")
            << qint64(10)
            << Chunks{{1, "abcd", E::WrongChunkOffsetError},
                      {0, "abcd", E::Ok},
                      {0, "abcd", E::WrongChunkOffsetError},
                      {2, "cd", E::WrongChunkOffsetError},
                      {6, "gh", E::WrongChunkOffsetError},
                      {4, "efghijk", E::ChunkDataTooLongError},
                      {4, "", E::Ok},
                      {4, "efghij", E::Ok},
                      {10, "k", E::ChunkDataTooLongError},
                      {3, "d", E::WrongChunkOffsetError}}
            << QByteArray("abcdefghij")
            << AttachmentState::ChecksumVerificationOnServerSideInProgress;
        // Reaching the declared size is what moves the attachment on to checksum verification,
        // even with a single chunk.
        QTest::newRow("one chunk fills the file")
            << qint64(3) << Chunks{{0, "xyz", E::Ok}} << QByteArray("xyz")
            << AttachmentState::ChecksumVerificationOnServerSideInProgress;
        // With 2 of 3 bytes stored, the state must not change.
        QTest::newRow("unfinished") << qint64(3) << Chunks{{0, "xy", E::Ok}} << QByteArray("xy")
                                    << AttachmentState::UploadFromClientToServerInProgress;
        // One byte exceeds a declared size of 0, while an empty chunk gives 0 of 0 and so
        // completes the upload. The file must exist and be empty.
        QTest::newRow("zero bytes: a non-empty chunk is too long, an empty one completes")
            << qint64(0) << Chunks{{0, "a", E::ChunkDataTooLongError}, {0, "", E::Ok}}
            << QByteArray() << AttachmentState::ChecksumVerificationOnServerSideInProgress;
    }

    void appendChunks()
    {
        QFETCH(qint64, fileSize);
        QFETCH(Chunks, chunks);
        QFETCH(QByteArray, content);
        QFETCH(AttachmentState::Value, state);
        AttachmentTestBed bed;
        const qint64 id = bed.createAttachment(fileSize).attachmentId();
        // A mismatch ends the test function at once, so later chunks never run on an unexpected
        // file size.
        for (const Chunk &chunk : chunks)
            QCOMPARE(bed.storage()
                         ->appendAttachmentChunk(id, chunk.offset, chunk.data, fileSize)
                         .value(),
                     chunk.expected);
        // Refused chunks must have left no bytes behind, so the content is the accepted chunks
        // joined together.
        QCOMPARE(readFile(bed.storage()->attachmentFilePathName(id)), content);
        QCOMPARE(bed.stateOf(id).value(), state);
    }

    void readChunks_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint32>("length");
        QTest::addColumn<bool>("isRead");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("start") << qint64(0) << 4 << true << QByteArray("abcd");
        // Bytes 8 and 9 are all that is left of the ten, so a request for 10 returns 2.
        QTest::newRow("fewer at the end") << qint64(8) << 10 << true << QByteArray("ij");
        // Offset 3 plus 2147483647 does not fit in 32 bits; the sum must not wrap, and the 7
        // remaining bytes come back.
        QTest::newRow("the largest length")
            << qint64(3) << std::numeric_limits<qint32>::max() << true << QByteArray("defghij");
        // Reading at or past the end is a success with no data, not an error.
        QTest::newRow("at the end") << qint64(10) << 5 << true << QByteArray();
        QTest::newRow("past the end") << qint64(20) << 5 << true << QByteArray();
        QTest::newRow("length 0") << qint64(0) << 0 << true << QByteArray();
        // A negative length behaves like 0, whereas the negative offset in the next row is refused
        // and leaves the buffer as it was.
        QTest::newRow("negative length") << qint64(0) << -5 << true << QByteArray();
        QTest::newRow("negative offset") << qint64(-1) << 4 << false << QByteArray("untouched");
    }

    // After the upload completed, a fresh file object opens the file for reading.
    void readChunks()
    {
        QFETCH(qint64, offset);
        QFETCH(qint32, length);
        QFETCH(bool, isRead);
        QFETCH(QByteArray, data);
        AttachmentTestBed bed;
        const qint64 id = bed.createAttachment(10).attachmentId();
        QCOMPARE(bed.storage()->appendAttachmentChunk(id, 0, "abcdefghij", 10).value(),
                 AppendAttachmentChunkError::Ok);
        // The preset text shows whether a call cleared the buffer or left it alone: successful
        // empty reads must clear it, the refused one must not.
        QByteArray read = "untouched";
        QCOMPARE(bed.storage()->readAttachmentChunk(id, offset, length, &read), isRead);
        QCOMPARE(read, data);
    }

    void readWithoutFile()
    {
        AttachmentTestBed bed;
        QByteArray read;
        QVERIFY(!bed.storage()->readAttachmentChunk(12345, 0, 10, &read));
        // A failed read must not create an empty file, which a later append or import would then
        // find.
        QVERIFY(!QFileInfo::exists(bed.storage()->attachmentFilePathName(12345)));
    }

    // A download during an upload opens the file for reading only; the next chunk still goes
    // in.
    void readDuringUpload()
    {
        AttachmentTestBed bed;
        const qint64 id = bed.createAttachment(6).attachmentId();
        AttachmentFileStorage *storage = bed.storage();
        // Written past the pool, so the read below is the first operation that makes the pool open
        // this file.
        QVERIFY(storage->writeAttachmentFile(id, "abc"));
        QByteArray read;
        QVERIFY(storage->readAttachmentChunk(id, 1, 10, &read));
        QCOMPARE(read, QByteArray("bc"));
        // Offset 3 fits the three bytes already on disk, so the upload continues from a file that
        // was first opened for reading.
        QCOMPARE(storage->appendAttachmentChunk(id, 3, "def", 6).value(),
                 AppendAttachmentChunkError::Ok);
        QVERIFY(storage->readAttachmentChunk(id, 0, 10, &read));
        QCOMPARE(read, QByteArray("abcdef"));
    }

    // An idle file is closed and dropped 5000 ms after its last operation.
    void idleFileIsDropped()
    {
        AttachmentTestBed bed;
        const qint64 id = bed.createAttachment(6).attachmentId();
        // Capture starts before the append, so no log line about the file is missed.
        LogCapture capture;
        QCOMPARE(bed.storage()->appendAttachmentChunk(id, 0, "abc", 6).value(),
                 AppendAttachmentChunkError::Ok);
        QElapsedTimer elapsed;
        elapsed.start();
        // The log line with count 0 is the visible sign that the pool has let go of its last file
        // object. The 20000 ms limit only bounds a failing run.
        QVERIFY(waitUntil([&] { return capture.texts().contains("AttachmentFile-s count: 0"); },
                          20000));
        // The clock starts after the append returned, slightly later than the idle period, and
        // timers may fire a little early; 4900 leaves 100 ms for both.
        QVERIFY2(elapsed.elapsed() >= 4900, qPrintable(QString::number(elapsed.elapsed())));
    }

    // Each row deletes the same attachment by another route: directly, or through its room, the
    // room's history or its author. The lambdas share one signature, and the last three ignore the
    // id.
    void deletionRemovesFileThumbnailAndDirectories_data()
    {
        QTest::addColumn<EngineDeletion>("deletion");
        QTest::addColumn<QString>("debugLine");
        QTest::newRow("attachment") << EngineDeletion([](Engine *engine, qint64 id) {
            engine->attachmentEngine()->deleteAttachment(id);
        }) << QString();
        QTest::newRow("room") << EngineDeletion([](Engine *engine, qint64) {
            engine->roomEngine()->deleteRoom(AttachmentTestBed::roomId);
        }) << QString();
        // The upper bound 1LL << 50 is 1125899906842624, large enough for message 100 to fall
        // inside the range.
        QTest::newRow("chat history") << EngineDeletion([](Engine *engine, qint64) {
            engine->roomEngine()->clearChatHistory(AttachmentTestBed::roomId,
                                                   TimeRange(0, 1LL << 50));
        }) << QString();
        // User 1 wrote message 100. This is the only row with a debug line, because the event
        // handler logs only for deleted users.
        QTest::newRow("author") << EngineDeletion([](Engine *engine, qint64) {
            engine->userEngine()->deleteUser(1);
        }) << QStringLiteral("Attachment file deleted for attachmentId: %1");
    }

    void deletionRemovesFileThumbnailAndDirectories()
    {
        QFETCH(EngineDeletion, deletion);
        QFETCH(QString, debugLine);
        AttachmentTestBed bed;
        AttachmentFileStorage *storage = bed.storage();
        const qint64 id = bed.createAttachment(3).attachmentId();
        QCOMPARE(storage->appendAttachmentChunk(id, 0, "abc", 3).value(),
                 AppendAttachmentChunkError::Ok);
        QVERIFY(storage->writeAttachmentThumbnail(id, "thumb"));
        const QString path = storage->attachmentFilePathName(id);
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(QFileInfo(path + "_thumb.png").isFile());

        LogCapture capture;
        deletion(bed.engine(), id);
        // Checked without waiting: the files must be gone by the time the engine call returns.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + "_thumb.png"));
        // These three checks climb from the second hash level to the first and then to the
        // attachments directory, which held nothing else.
        QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
        QVERIFY(!QFileInfo::exists(QFileInfo(QFileInfo(path).path()).path()));
        QVERIFY(!QFileInfo::exists(bed.attachmentsDir()));
        if (!debugLine.isEmpty())
            QVERIFY(capture.texts(QtDebugMsg).contains(debugLine.arg(id)));
    }

    // Directories still holding another attachment stay; the next write makes the missing
    // levels again.
    void deletionKeepsWhatIsShared()
    {
        AttachmentTestBed bed;
        AttachmentFileStorage *storage = bed.storage();
        QVERIFY(storage->writeAttachmentFile(1, "one"));
        QVERIFY(storage->writeAttachmentFile(2, "two"));
        QVERIFY(storage->deleteAttachmentFile(1));
        // The directory of attachment 1 is removed although the attachments directory stays for
        // attachment 2.
        QVERIFY(!QFileInfo::exists(QFileInfo(storage->attachmentFilePathName(1)).path()));
        QCOMPARE(readFile(storage->attachmentFilePathName(2)), QByteArray("two"));
        QVERIFY(storage->deleteAttachmentFile(2));
        QVERIFY(!QFileInfo::exists(bed.attachmentsDir()));
        // Deleting again succeeds, as nothing is left to remove.
        QVERIFY(storage->deleteAttachmentFile(2));
        QVERIFY(storage->writeAttachmentFile(1, "again"));
        QCOMPARE(readFile(storage->attachmentFilePathName(1)), QByteArray("again"));
    }

    // The open file of an upload is closed before its name goes: a later chunk at the old end
    // finds a new, empty file instead of writing into the removed one.
    void deletionDuringUpload()
    {
        AttachmentTestBed bed;
        AttachmentFileStorage *storage = bed.storage();
        const qint64 id = bed.createAttachment(6).attachmentId();
        QCOMPARE(storage->appendAttachmentChunk(id, 0, "abc", 6).value(),
                 AppendAttachmentChunkError::Ok);
        bed.attachments()->deleteAttachment(id);
        QVERIFY(!QFileInfo::exists(storage->attachmentFilePathName(id)));
        // The new file has size 0, so offset 3 no longer matches its end.
        QCOMPARE(storage->appendAttachmentChunk(id, 3, "def", 6).value(),
                 AppendAttachmentChunkError::WrongChunkOffsetError);
        QCOMPARE(QFileInfo(storage->attachmentFilePathName(id)).size(), 0);
    }

    void wholeFilesAndThumbnails()
    {
        // Attachment 7 has no engine record; whole files and thumbnails need only an id.
        AttachmentTestBed bed;
        AttachmentFileStorage *storage = bed.storage();
        QByteArray data = "untouched";
        QVERIFY(!storage->readAttachmentThumbnail(7, &data));
        QCOMPARE(data, QByteArray("untouched"));
        QVERIFY(storage->writeAttachmentThumbnail(7, "first"));
        // A second write replaces the first instead of failing or appending, unlike an import.
        QVERIFY(storage->writeAttachmentThumbnail(7, "second"));
        QVERIFY(storage->readAttachmentThumbnail(7, &data));
        QCOMPARE(data, QByteArray("second"));
        QVERIFY(storage->writeAttachmentFile(7, "file one"));
        QVERIFY(storage->writeAttachmentFile(7, "file two"));
        QCOMPARE(readFile(storage->attachmentFilePathName(7)), QByteArray("file two"));
    }

    void importFiles()
    {
        AttachmentTestBed bed;
        AttachmentFileStorage *storage = bed.storage();
        // A null source and an empty one are refused before any directory is made, which the last
        // check of this group confirms.
        QVERIFY(!storage->importAttachmentFile(8, nullptr));
        auto empty = std::make_shared<QTemporaryFile>();
        QVERIFY(empty->open());
        QVERIFY(!storage->importAttachmentFile(8, empty));
        QVERIFY(!QFileInfo::exists(bed.attachmentsDir()));

        auto source = std::make_shared<QTemporaryFile>();
        QVERIFY(source->open());
        // The size is 3 MiB plus 8 bytes, so the 1 MiB copy loop takes three full blocks and a
        // short one. The distinct ending would show a lost tail.
        const QByteArray content = QByteArray(3 * 1024 * 1024 + 5, 'x') + "end";
        // Writing leaves the position at the end, so the import must rewind the source to copy
        // anything.
        QCOMPARE(source->write(content), content.size());
        QVERIFY(storage->importAttachmentFile(8, source));
        QCOMPARE(readFile(storage->attachmentFilePathName(8)), content);
        // The caller keeps the source open and can use it again, as the next call does.
        QVERIFY(source->isOpen());
        // The target exists now, so the import is refused and must leave the stored content as it
        // is.
        QVERIFY(!storage->importAttachmentFile(8, source));
        QCOMPARE(readFile(storage->attachmentFilePathName(8)), content);
    }

    void attachmentsDirMustBeAbsolute_data()
    {
        QTest::addColumn<QString>("attachmentsDir");
        QTest::newRow("relative") << QStringLiteral("attachments");
        QTest::newRow("empty") << QString();
    }

    void attachmentsDirMustBeAbsolute()
    {
        QFETCH(QString, attachmentsDir);
        // Built by hand, because the shared test bed always configures an absolute directory.
        engine_test::TestEngine testEngine;
        TesmarServer server(
            TesmarServerConfig(HostPort("127.0.0.1", 0), false, attachmentsDir, 1800, 604800),
            attachment_test::withStoredIdentity(testEngine.engine()), nullptr);
        const std::unique_ptr<AttachmentFileStorage> storage =
            AttachmentFileStorage::create(&server);
        // The append reports the directory problem as a write error; the other writers below
        // return false.
        QCOMPARE(storage->appendAttachmentChunk(1, 0, "abc", 3).value(),
                 AppendAttachmentChunkError::FileWriteError);
        QVERIFY(!storage->writeAttachmentFile(1, "abc"));
        QVERIFY(!storage->writeAttachmentThumbnail(1, "abc"));
        auto source = std::make_shared<QTemporaryFile>();
        QVERIFY(source->open());
        QCOMPARE(source->write("abc"), 3);
        // The source is valid and not empty, so only the directory can be the reason for the
        // refusal.
        QVERIFY(!storage->importAttachmentFile(1, source));
        QVERIFY(!QFileInfo::exists(storage->attachmentFilePathName(1)));
    }
};

// Supplies main() with an application object, which the sockets and timers in these tests rely on.
// The .moc include must follow because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAttachmentFileStorage)
#include "tst_attachment_file_storage.moc"
