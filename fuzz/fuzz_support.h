#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// Silences the framework's log output, which would otherwise dominate each run. The
// LLVMFuzzerInitialize of fuzz_support.cpp does only this; a target that sets up more defines
// its own.
inline void silenceLogs()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

// The input's bytes from offset (at most size) on.
inline QByteArray inputBytes(const uint8_t *data, size_t size, size_t offset = 0)
{
    return QByteArray(reinterpret_cast<const char *>(data) + offset, qsizetype(size - offset));
}
