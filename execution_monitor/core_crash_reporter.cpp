#include "core_crash_reporter.h"

#include <QDebug>
#include <QLoggingCategory>

void CoreCrashReporter::onCrashReport(const QString &text)
{
    // Made per call, so that the logging rules in force decide.
    const QLoggingCategory category("crash");
    qCCritical(category).noquote() << text;
}
