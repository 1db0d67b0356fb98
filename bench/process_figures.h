#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>

namespace bench_support {

// Resident memory of a process in KiB (VmRSS); -1 when it cannot be read.
inline qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Processor time (user and system) a process has used, or one of its threads when threadId
// is given; -1 when it cannot be read.
inline double cpuMillis(qint64 pid, qint64 threadId = 0)
{
    QFile stat(threadId == 0 ? QStringLiteral("/proc/%1/stat").arg(pid)
                             : QStringLiteral("/proc/%1/task/%2/stat").arg(pid).arg(threadId));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the parenthesised name, which may hold blanks: utime and stime are the
    // 12th and 13th of them.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) * 1000.0 /
           double(sysconf(_SC_CLK_TCK));
}

// The soft limit on open files of a process; -1 when it cannot be read or is unlimited.
inline qint64 openFileSoftLimit(qint64 pid)
{
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : limits.readAll().split('\n')) {
        if (!line.startsWith("Max open files"))
            continue;
        bool ok = false;
        const qint64 value = line.mid(14).simplified().split(' ').first().toLongLong(&ok);
        return ok ? value : -1;
    }
    return -1;
}

} // namespace bench_support
