#pragma once

#include <QString>
#include <QtGlobal>

namespace execution_monitor_impl {

// The process's handlers of the fault signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP). A fault
// on a thread with a current monitor becomes an unhandled exception of that monitor, handled on
// the thread's alternate signal stack; any other fault gets the signal's default action.
class PosixSignalHandler
{
public:
    PosixSignalHandler() = delete;

    // Installs the handlers once per process; later calls do nothing.
    static void install();

    // The exception code of a fault signal from its number and si_code; a segmentation fault at
    // the thread's stack limit is a stack overflow. 0 for signals outside the fault table.
    static quint32 exceptionCode(int signalNumber, int signalCode, bool atStackLimit);

    // Sets the signal's action back to the default, so that raising it ends the process.
    static void restoreDefaultAction(int signalNumber);
};

// The description of an exception code of the fault table; "Unknown exception." for any other.
QString exceptionCodeText(quint32 code);

} // namespace execution_monitor_impl
