#pragma once

#include <QtGlobal>

#include <csignal>
#include <pthread.h>

namespace execution_monitor_impl {

class ExecutionMonitorImpl;

// Crash capture state of one thread: its current monitor, the fault signal being handled, and
// the alternate signal stack on which fault signals are handled, so that a thread that used up
// its stack can still be reported. Created on first use; freed when the thread ends.
class ThreadExceptionState
{
public:
    ~ThreadExceptionState();
    ThreadExceptionState(const ThreadExceptionState &) = delete;
    ThreadExceptionState &operator=(const ThreadExceptionState &) = delete;

    // The calling thread's state, created on first use.
    static ThreadExceptionState *forCurrentThread();
    // The calling thread's state, or null when it has none; usable inside a signal handler.
    static ThreadExceptionState *existing();

    ExecutionMonitorImpl *currentMonitor() const { return m_currentMonitor; }
    void setCurrentMonitor(ExecutionMonitorImpl *monitor) { m_currentMonitor = monitor; }
    const siginfo_t *exceptionInfo() const { return m_exceptionInfo; }
    void setExceptionInfo(const siginfo_t *info) { m_exceptionInfo = info; }

    // True when the address lies at the low end of the thread's stack, where a runaway
    // recursion faults.
    bool isStackLimitAddress(quintptr address) const;

private:
    ThreadExceptionState();

    ExecutionMonitorImpl *m_currentMonitor = nullptr;
    const siginfo_t *m_exceptionInfo = nullptr;
    pthread_t m_thread;
    void *m_altStack = nullptr;
    size_t m_altStackSize = 0;
    stack_t m_previousAltStack{};
    bool m_altStackInstalled = false;
    quintptr m_stackLow = 0;
};

} // namespace execution_monitor_impl
