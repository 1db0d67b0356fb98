#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace execution_monitor_impl {

// The monitor of one thread; faults on a thread with a current monitor end in
// onUnhandledException.
class ExecutionMonitorImpl
{
public:
    virtual ~ExecutionMonitorImpl();

    // Builds the crash text from the description and the machine context of the faulting
    // thread (or null), delivers it to the crash callback and ends the process.
    [[noreturn]] static void onUnhandledException(const QString &description, void *context);

protected:
    ExecutionMonitorImpl() = default;
};

// The process-wide crash callback, empty until set.
std::function<void(const QString &)> &crashReportCallback();

// Ends the process at once, abnormally: the signal being handled on this thread (else SIGABRT)
// is raised again with its default action. No destructors or exit handlers run.
[[noreturn]] void terminateProcess();

} // namespace execution_monitor_impl
