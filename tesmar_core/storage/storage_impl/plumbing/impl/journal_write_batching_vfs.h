#pragma once

#include <QByteArray>

#include <sqlite3.h>

namespace storage_impl {

// A file system layer over another that gathers the adjacent writes to each rollback journal in
// memory and hands them on as one write before anything else reaches that file (a read, a sync,
// a truncation, its size, a file control, the close). SQLite writes three pieces per journalled
// page, all before the journal's sync; every other file passes through as it is. It relies on
// that sync coming before any database page is written: a journal whose header says it will not
// be synced (synchronous OFF) passes through too. After a failed write every later call on that
// journal fails, so no sync can cover bytes that were lost, until SQLite closes the journal at the
// transaction's end (never in the exclusive locking mode, which the store does not use).
class JournalWriteBatchingVfs
{
public:
    // Gathered bytes go on once this many are held; a larger write passes through.
    static constexpr int BatchLimit = 64 * 1024;

    // Registers a layer named name over base (SQLite's default when null), not as the default.
    // It stays registered until destroyed.
    JournalWriteBatchingVfs(const char *name, sqlite3_vfs *base);
    ~JournalWriteBatchingVfs();
    JournalWriteBatchingVfs(const JournalWriteBatchingVfs &) = delete;
    JournalWriteBatchingVfs &operator=(const JournalWriteBatchingVfs &) = delete;

    // The name of the layer over SQLite's default that the store opens its file on, registered
    // on the first call for the process's life.
    static const char *storeLayerName();

    const char *name() const { return m_name.constData(); }

private:
    QByteArray m_name;
    sqlite3_vfs m_vfs{};
};

} // namespace storage_impl
