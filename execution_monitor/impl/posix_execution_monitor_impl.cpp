#include "impl/posix_execution_monitor_impl.h"

#include "impl/posix_signal_handler.h"
#include "impl/thread_exception_state.h"

namespace execution_monitor_impl {

std::unique_ptr<ExecutionMonitorImpl> ExecutionMonitorImpl::createForCurrentThread()
{
    return std::make_unique<PosixExecutionMonitorImpl>();
}

PosixExecutionMonitorImpl::PosixExecutionMonitorImpl()
{
    // Fault signals on a thread with a current monitor end in onUnhandledException.
    PosixSignalHandler::install(&ExecutionMonitorImpl::onUnhandledException);
    ThreadExceptionState *state = ThreadExceptionState::forCurrentThread();
    m_previous = state->currentMonitor();
    state->setCurrentMonitor(this);
}

PosixExecutionMonitorImpl::~PosixExecutionMonitorImpl()
{
    // At thread end the state may already be gone.
    if (ThreadExceptionState *state = ThreadExceptionState::existing())
        state->setCurrentMonitor(m_previous);
}

} // namespace execution_monitor_impl
