#pragma once

#include <QtGlobal>

// Silences the framework's log output, which would otherwise dominate each run.
inline void silenceLogs()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}
