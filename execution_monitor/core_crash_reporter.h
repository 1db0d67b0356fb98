#pragma once

class QString;

// Turns crash texts of the execution monitor into critical messages of the category "crash",
// which the logger writes as crash report files.
class CoreCrashReporter
{
public:
    CoreCrashReporter() = delete;

    static void onCrashReport(const QString &text);
};
