/*
 * Measures how fast messages go into and come out of the SQLite storage. Every benchmark works on
 * a database file in a temporary folder of its own, which goes away with it. The three insert
 * benchmarks write the same generated rows through the plain storage, the caching storage and the
 * SQLite C interface; each adds its rate to one shared record, and main compares the medians once
 * all runs are over. The others time a single commit on two file layers and the reading of the
 * latest 50 messages, whose ids are known in advance because the generated ids run from 1 to the
 * message count.
 */
#include "bench_support.h"
#include "dao/room_dao.h"
#include "dao/text_message_dao.h"
#include "dao/user_dao.h"
#include "plumbing/impl/journal_write_batching_vfs.h"
#include "plumbing/impl/sqlite_handle.h"
#include "storage_cache.h"
#include "storage_impl.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// createDatabase inserts the user and the room under these ids, and the generated messages refer
// to them, so both rows exist before the first message is written.
constexpr qint64 kRoomId = 1;
constexpr qint64 kUserId = 1;
// Writes the event loop groups into one transaction.
constexpr int kWritesPerPass = 100;

// About 200 bytes of text that differ from message to message.
QString messageText(qint64 textMessageId)
{
    // For id 1 the prefix has 11 characters and the filler 105: the text grows from 11 to 116 to
    // 221 and is then cut to 200. As it is all ASCII, 200 characters are also 200 bytes in UTF-8.
    QString text = QStringLiteral("Message %1: ").arg(textMessageId);
    const QString words = QStringLiteral("the build is green again, review the storage change and "
                                         "merge it before the release meeting on Thursday; ");
    while (text.size() < 200)
        text += words;
    text.truncate(200);
    return text;
}

// Ids run from 1 to count without gaps, and the created times rise by one millisecond with them,
// so the newest message is the one whose id equals count. The checks in the read benchmarks rely
// on this.
QList<TextMessage> textMessages(int count)
{
    QList<TextMessage> messages;
    messages.reserve(count);
    for (qint64 id = 1; id <= count; ++id) {
        TextMessageProperties properties;
        properties.mutableTextMessageReadTimestamps().setReadTimestamp(kUserId, 1700000000000 + id);
        messages.append(TextMessage(id, kUserId, kRoomId, 0, TextMessageType::Regular,
                                    TextMarkupType::TextPlain, messageText(id), properties,
                                    1700000000000 + id, 1700000000000 + id));
    }
    return messages;
}

// A new database file with the server's whole schema, one user and one room, committed.
QString createDatabase(const QTemporaryDir &folder, const QString &name)
{
    const QString path = QDir(folder.path()).filePath(name);
    // This storage lives only until the function returns, so the caller opens the file anew with
    // whatever layer it measures.
    StorageImpl storage(path);
    storage.userDao()->insertOrReplaceUser(User(kUserId, QStringLiteral("alice"), QString(),
                                                UserStatus::Active, false, UserProperties(), 0, 0));
    storage.roomDao()->insertOrReplaceRoom(
        Room(kRoomId, RoomType::Public, QStringLiteral("lobby"), RoomProperties(), 0, 0));
    return path;
}

void runEventLoopUntilCommitted(Storage &storage)
{
    bench_support::runEventLoopUntilCommitted(storage.databaseFilePathName());
}

// Rows per second, one value for each timed iteration. With the registered three repetitions of
// one iteration each list gets three values, and the median is the middle one.
struct InsertRates {
    std::vector<double> dao;
    std::vector<double> cached;
    std::vector<double> raw;
};

InsertRates g_insertRates;

// Inserts range(0) messages into one room through the DAO of the storage that makeStorage
// opens, kWritesPerPass a pass, and adds the rate to rates.
template <typename MakeStorage>
void insertTextMessages(benchmark::State &state, MakeStorage makeStorage,
                        std::vector<double> &rates)
{
    const int count = int(state.range(0));
    const QList<TextMessage> messages = textMessages(count);
    for (auto _ : state) {
        // Creating the schema and opening the storage stay outside the measured time. Each
        // iteration starts from a new file, because the message ids would otherwise collide with
        // those of the iteration before.
        state.PauseTiming();
        QTemporaryDir folder;
        std::unique_ptr<Storage> storage =
            makeStorage(createDatabase(folder, QStringLiteral("dao.db")));
        TextMessageDao *dao = storage->textMessageDao();
        state.ResumeTiming();
        // A clock of its own beside the library's, since main needs the plain rates after the run.
        // It starts after the set-up and stops before the row count and the closing.
        const auto start = std::chrono::steady_clock::now();
        // For 100000 messages this makes 1000 passes. std::min cuts the last one short when count
        // is no multiple of the pass size: 250 messages go in as 100, 100 and 50.
        for (int i = 0; i < count; i += kWritesPerPass) {
            for (int j = i; j < std::min(count, i + kWritesPerPass); ++j)
                dao->insertTextMessage(messages.at(j));
            // Waiting inside the clock makes the cost of the commit part of the rate, and it keeps
            // the writes of one pass out of the transaction of the next.
            runEventLoopUntilCommitted(*storage);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // 100000 rows in 4 seconds give 25000.
        rates.push_back(count / elapsed.count());
        state.PauseTiming();
        if (dao->textMessageCount() != count)
            state.SkipWithError("lost rows");
        // Closes the database while the timing is paused and before the folder that holds the file
        // is removed.
        storage.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void TextMessageDaoInsert(benchmark::State &state)
{
    insertTextMessages(
        state, [](const QString &path) { return std::make_unique<StorageImpl>(path); },
        g_insertRates.dao);
}

// The same through the caching storage, which checks each id and reads each row back.
void TextMessageCacheInsert(benchmark::State &state)
{
    insertTextMessages(
        state,
        [](const QString &path) {
            return std::unique_ptr<Storage>(
                StorageCache::create(std::make_unique<StorageImpl>(path), nullptr));
        },
        g_insertRates.cached);
}

// Rows and the error text are dropped; a caller that needs the reason asks sqlite3_errmsg on the
// same connection.
bool execRaw(sqlite3 *database, const char *sql)
{
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The same rows into the same schema through SQLite's C interface, with the same transaction
// grouping; texts and blobs are encoded before the clock starts.
void TextMessageRawSqliteInsert(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QList<TextMessage> messages = textMessages(count);
    // These lists have to outlive the inserts and stay unchanged, because the statement is bound
    // to their bytes without a copy.
    QList<QByteArray> texts;
    QList<QByteArray> properties;
    for (const TextMessage &message : messages) {
        texts.append(message.text().toUtf8());
        properties.append(message.properties().toByteArray());
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        const QByteArray path = createDatabase(folder, QStringLiteral("raw.db")).toUtf8();
        sqlite3 *database = nullptr;
        sqlite3_stmt *insert = nullptr;
        if (sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READWRITE, nullptr) !=
                SQLITE_OK ||
            !execRaw(database, "PRAGMA foreign_keys = ON") ||
            sqlite3_prepare_v2(database,
                               "INSERT INTO TEXT_MESSAGE (TEXT_MESSAGE_ID, USER_ID, ROOM_ID, "
                               "PARENT_TEXT_MESSAGE_ID, TEXT_MESSAGE_TYPE, TEXT_MARKUP_TYPE, "
                               "TEXT_MESSAGE_TEXT, PROPERTIES, CREATED_UTC_MILLIS, "
                               "LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                               -1, &insert, nullptr) != SQLITE_OK) {
            // The message belongs to the connection, so it is read before the close. A failed open
            // can still leave a handle, which has to be closed too.
            state.SkipWithError(sqlite3_errmsg(database));
            sqlite3_close(database);
            return;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        bool failed = false;
        for (int i = 0; i < count && !failed; i += kWritesPerPass) {
            failed = !execRaw(database, "BEGIN TRANSACTION");
            for (int j = i; j < std::min(count, i + kWritesPerPass) && !failed; ++j) {
                const TextMessage &m = messages.at(j);
                sqlite3_bind_int64(insert, 1, m.textMessageId());
                sqlite3_bind_int64(insert, 2, m.userId());
                sqlite3_bind_int64(insert, 3, m.roomId());
                sqlite3_bind_int64(insert, 4, m.parentTextMessageId());
                sqlite3_bind_int(insert, 5, m.textMessageType().toInt());
                sqlite3_bind_int(insert, 6, m.textMarkupType().toInt());
                // SQLITE_STATIC tells SQLite to use the bytes in place, which keeps a copy of each
                // text out of the measured work.
                sqlite3_bind_blob(insert, 7, texts.at(j).constData(), int(texts.at(j).size()),
                                  SQLITE_STATIC);
                sqlite3_bind_blob(insert, 8, properties.at(j).constData(),
                                  int(properties.at(j).size()), SQLITE_STATIC);
                sqlite3_bind_int64(insert, 9, m.createdUtcMillis());
                sqlite3_bind_int64(insert, 10, m.lastModifiedUtcMillis());
                failed = sqlite3_step(insert) != SQLITE_DONE;
                // A statement that has been stepped takes no new bindings until it is reset. The
                // old bindings survive the reset, but all ten are set again for the next row.
                sqlite3_reset(insert);
            }
            // COMMIT stands on the left so that it runs even after a failed insert; the other way
            // round, the short circuit would leave the transaction open.
            failed = !execRaw(database, "COMMIT") || failed;
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        g_insertRates.raw.push_back(count / elapsed.count());
        state.PauseTiming();
        if (failed)
            state.SkipWithError(sqlite3_errmsg(database));
        // The statement goes first, as sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(insert);
        sqlite3_close(database);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// One iteration already inserts all 100000 rows into a new file, so the count is fixed instead of
// left to the library. Real time includes waiting for the disk, which CPU time leaves out.
BENCHMARK(TextMessageDaoInsert)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TextMessageCacheInsert)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TextMessageRawSqliteInsert)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One commit that changes range(1) rows, each on a page of its own, so that the journal holds
// that many pages; on the plain file layer (range(0) 0) or the batching one (1), in the storage
// folder the temporary folder lies in (tmpfs where TMPDIR says so). Real time per commit.
void JournalCommit(benchmark::State &state)
{
    // Made first either way: it sets up SQLite as the store does, whichever case runs first.
    const char *storeLayer = storage_impl::JournalWriteBatchingVfs::storeLayerName();
    const char *vfs = state.range(0) == 0 ? "unix" : storeLayer;
    const int pages = int(state.range(1));
    QTemporaryDir folder;
    const QByteArray path = QDir(folder.path()).filePath(QStringLiteral("journal.db")).toUtf8();
    sqlite3 *database = nullptr;
    sqlite3_stmt *update = nullptr;
    // A row fills most of a page.
    if (sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        vfs) != SQLITE_OK ||
        !execRaw(database, "CREATE TABLE t(x BLOB)") ||
        !execRaw(database, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < 1000) INSERT INTO t SELECT randomblob(3000) FROM n") ||
        sqlite3_prepare_v2(database, "UPDATE t SET x = randomblob(3000) WHERE rowid = ?", -1,
                           &update, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(database));
        sqlite3_close(database);
        return;
    }
    qint64 row = 0;
    for (auto _ : state) {
        bool failed = !execRaw(database, "BEGIN TRANSACTION");
        for (int i = 0; i < pages && !failed; ++i) {
            // Rowids start at 1, so row 0 gives 1, 999 gives 1000 and 1000 gives 1 again. The
            // counter runs on from commit to commit: with 20 pages the first changes rows 1 to 20,
            // the second 21 to 40, and the 51st starts over. No row comes twice in one commit as
            // long as pages is at most 1000.
            sqlite3_bind_int64(update, 1, 1 + row++ % 1000);
            failed = sqlite3_step(update) != SQLITE_DONE;
            sqlite3_reset(update);
        }
        // COMMIT is tried first here too, so a failed update does not leave the transaction open.
        if (!execRaw(database, "COMMIT") || failed) {
            state.SkipWithError(sqlite3_errmsg(database));
            // Leaves the loop instead of the function, so that the statement and the connection
            // are still released below.
            break;
        }
    }
    sqlite3_finalize(update);
    sqlite3_close(database);
}
// Four cases: each file layer with 5 and with 20 changed pages.
BENCHMARK(JournalCommit)
    ->ArgNames({"batching", "pages"})
    ->ArgsProduct({{0, 1}, {5, 20}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The page a client opens a room with: the latest 50 messages of a room of range(0).
void TextMessageLatestPage(benchmark::State &state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    StorageImpl storage(createDatabase(folder, QStringLiteral("read.db")));
    TextMessageDao *dao = storage.textMessageDao();
    for (const TextMessage &message : textMessages(count))
        dao->insertTextMessage(message);
    // The inserts are committed before the first timed read, so none of their work falls into the
    // loop.
    runEventLoopUntilCommitted(storage);
    for (auto _ : state) {
        const TextMessageSet page = dao->selectLatestTextMessagesInRoom(kRoomId, 0, 50);
        // For 100000 messages the page holds ids 99951 to 100000, the newest last. The size is
        // tested first, so last() is not called on an empty page. A message count below 50 would
        // fail this check.
        if (page.size() != 50 || page.textMessages().last().textMessageId() != count)
            state.SkipWithError("wrong page");
        benchmark::DoNotOptimize(page);
    }
    // Counts rows, not pages, so the reported item rate is messages read per second.
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(TextMessageLatestPage)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The latest 50 messages of a room of range(0), by their ids through the caching storage:
// range(1) 0 reads them from the file into an empty row cache, 1 from the row cache.
void TextMessageCachedLatestPage(benchmark::State &state)
{
    const int count = int(state.range(0));
    const bool fromCache = state.range(1) == 1;
    QTemporaryDir folder;
    const QString path = createDatabase(folder, QStringLiteral("cached.db"));
    {
        // The block ends this storage before the caching one opens the same file. The page check
        // below depends on the rows being in the file by then.
        StorageImpl storage(path);
        for (const TextMessage &message : textMessages(count))
            storage.textMessageDao()->insertTextMessage(message);
    }
    std::unique_ptr<StorageCache> cache(
        StorageCache::create(std::make_unique<StorageImpl>(path), nullptr));
    TextMessageDao *dao = cache->textMessageDao();
    FlatSet<qint64> latestIds;
    for (const TextMessage &message : dao->selectLatestTextMessagesInRoom(kRoomId, 0, 50))
        latestIds.insert(message.textMessageId());
    // Reads the rows once by id before the timing, so that with fromCache even the first timed
    // read finds them in the row cache.
    dao->selectTextMessagesByTextMessageIds(latestIds);
    for (auto _ : state) {
        if (!fromCache) {
            state.PauseTiming();
            // Needed before every read, since the read before it has filled the row cache again;
            // the pause keeps the clearing out of the result.
            cache->clear();
            state.ResumeTiming();
        }
        const TextMessageSet page = dao->selectTextMessagesByTextMessageIds(latestIds);
        if (page.size() != 50 || page.textMessages().last().textMessageId() != count)
            state.SkipWithError("wrong page");
        benchmark::DoNotOptimize(page);
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(TextMessageCachedLatestPage)
    ->ArgNames({"messages", "fromCache"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    // Has to exist before the benchmarks run, because the storage ones drive the Qt event loop.
    QCoreApplication app(argc, argv);
    if (const int result = bench_support::runInterleavedBenchmarks(argc, argv))
        return result;
    const double dao = bench_support::median(g_insertRates.dao);
    const double cached = bench_support::median(g_insertRates.cached);
    const double raw = bench_support::median(g_insertRates.raw);
    // The median of an empty list is 0, so the summary is left out when one of the three insert
    // benchmarks did not run, and the division by raw is never by zero. With 50000 for the DAO and
    // 80000 for raw, DAO/raw prints as 62.5%.
    if (dao > 0 && cached > 0 && raw > 0)
        std::printf("Inserts per second (median): DAO %.0f, caching storage %.0f, raw sqlite3 "
                    "%.0f; DAO/raw %.1f%%, caching storage/raw %.1f%%\n",
                    dao, cached, raw, 100.0 * dao / raw, 100.0 * cached / raw);
    return 0;
}
