#pragma once

#include "plumbing/impl/sql_literal.h"
#include "plumbing/impl/storage_failure.h"

#include <QByteArray>
#include <QVariant>
#include <QtGlobal>

struct sqlite3;
struct sqlite3_stmt;

namespace storage_impl {

// A statement prepared once on the SQLite connection under the Qt connection, for hot paths:
// Qt's driver turns every bound value into a named placeholder lookup and rebuilds its column
// list on every execution, which costs more than the write or lookup itself. The text SQLite
// sees is the one Qt's driver would prepare ("?" numbered ":0", ":1", ...), and failures read
// as the driver's. It is reset after every use, so it holds no read open.
class SqliteStatement
{
public:
    // Raises StorageException when the statement cannot be prepared; failures, of preparing and
    // of use, are logged as the log says.
    SqliteStatement(sqlite3 *handle, SqlLiteral sql, FailureLog log = FailureLog::Critical);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Parameters count from 0. A null byte array binds NULL; the bytes are copied.
    void bindInt64(int index, qint64 value, const SourcePosition &position);
    void bindBlob(int index, const QByteArray &bytes, const SourcePosition &position);

    // Whether the statement gives a row. Raises StorageException.
    bool hasRow(const SourcePosition &position);
    // Runs a statement that gives no rows. Raises StorageException.
    void execute(const SourcePosition &position);
    // Steps to the first row and gives the statement to read, which takes that row's columns
    // with value; false when there is no row. Raises StorageException.
    template <typename Read> bool readFirstRow(const SourcePosition &position, Read &&read)
    {
        if (!stepToRow(position))
            return false;
        const ResetOnExit reset{m_statement};
        read(static_cast<const SqliteStatement &>(*this));
        return true;
    }
    // Columns count from 0. The value as Qt's driver gives it, by the type of what is stored:
    // a 64-bit integer, a double, bytes, a text, or a null text.
    QVariant value(int index) const;
    // value(index).toLongLong() and value(index).toByteArray(), without a variant for a value
    // stored as an integer or as bytes.
    qint64 int64Value(int index) const;
    QByteArray bytesValue(int index) const;

private:
    struct ResetOnExit {
        sqlite3_stmt *statement;
        ~ResetOnExit();
    };

    // The bytes of a column that holds a blob.
    QByteArray blobBytes(int index) const;
    // Leaves the statement on its row when there is one.
    bool stepToRow(const SourcePosition &position);
    void raiseOnBindError(int code, const SourcePosition &position);
    [[noreturn]] void raise(const QString &driverText, int type, int code,
                            const SourcePosition &position);

    sqlite3 *m_handle;
    FailureLog m_log;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace storage_impl
