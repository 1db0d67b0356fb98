#pragma once

#include <functional>

class QString;

// Runs work (a thread body, an event loop) with crash capture: thrown exceptions are logged
// and reported as result 1; a hardware fault becomes a crash text with the call stack, handed
// to the crash callback, and the process ends.
class ExecutionMonitor
{
public:
    ExecutionMonitor() = delete;

    static int execute(const std::function<void()> &work);
    static void setCrashReportCallback(std::function<void(const QString &)> callback);

    // Makes the calling thread fault with an access violation.
    static void simulateCrashInCurrentThread();
    // Starts a new monitored thread that faults, and returns at once.
    static void simulateCrashInWorkerThread();
};
