#pragma once

#include <QString>

// The accounts of the benchmarks that run the server program: user i (from 0) has the id
// i + 1, the name "user<i>" and the password benchPassword(); a room's members are the first
// users.
namespace bench_support {

QString benchPassword();
QString benchUserName(int userIndex);
inline qint64 benchUserId(int userIndex)
{
    return userIndex + 1;
}

// Writes userCount users into the database of the storage directory, created if need be;
// all share one password hash, so that every login costs the server the same check.
bool writeBenchUsers(const QString &storageDir, int userCount);
// Writes a public room whose members are the users 0 to memberCount - 1.
void writeBenchRoom(const QString &storageDir, qint64 roomId, int memberCount);

} // namespace bench_support
