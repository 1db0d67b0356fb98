#include "impl/posix_signal_handler.h"

#include "impl/execution_monitor_impl.h"
#include "impl/symbol_resolver.h"
#include "impl/thread_exception_state.h"

#include <algorithm>
#include <csignal>
#include <initializer_list>
#include <mutex>

namespace execution_monitor_impl {

namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

// One fault that a signal reports, with its exception code and the text of the crash report.
struct Fault {
    int signalNumber;
    // The si_code values of the fault; none: every value that no earlier row of the signal names.
    std::initializer_list<int> signalCodes;
    quint32 exceptionCode;
    const char *text;
    // Only a fault at the thread's stack limit.
    bool atStackLimit = false;
};

// The first row that matches a signal gives its exception code.
const Fault kFaults[] = {
    {SIGSEGV, {}, 0xC00000FD, "The thread used up its stack.", true},
    {SIGSEGV,
     {},
     0xC0000005,
     "The thread tried to read from or write to a virtual address that it does not have "
     "appropriate access to."},
    {SIGBUS,
     {BUS_ADRALN},
     0x80000002,
     "The thread tried to read or write data that is misaligned on hardware that does not "
     "provide alignment."},
    {SIGBUS,
     {},
     0xC0000006,
     "The thread tried to access a page that was not present and the system could not load the "
     "page."},
    {SIGFPE,
     {FPE_INTDIV},
     0xC0000094,
     "The thread tried to divide an integer value by an integer divisor of zero."},
    {SIGFPE, {FPE_INTOVF}, 0xC0000095, "Integer operation overflow."},
    {SIGFPE,
     {FPE_FLTDIV},
     0xC000008E,
     "The thread tried to divide a floating-point value by a floating-point divisor of zero."},
    {SIGFPE, {FPE_FLTOVF}, 0xC0000091, "Floating-point operation overflow."},
    {SIGFPE, {FPE_FLTUND}, 0xC0000093, "Floating-point operation underflow."},
    {SIGFPE,
     {FPE_FLTRES},
     0xC000008F,
     "The result of a floating-point operation cannot be represented exactly as a decimal "
     "fraction."},
    {SIGFPE, {FPE_FLTINV}, 0xC0000090, "Invalid floating-point operation."},
    {SIGFPE,
     {FPE_FLTSUB},
     0xC000008C,
     "The thread tried to access an array element that is out of bounds."},
    {SIGILL,
     {ILL_PRVOPC, ILL_PRVREG},
     0xC0000096,
     "The thread tried to execute an instruction whose operation is not allowed in the current "
     "machine mode."},
    {SIGILL, {}, 0xC000001D, "The thread tried to execute an invalid instruction."},
    {SIGTRAP,
     {TRAP_TRACE},
     0x80000004,
     "A trace trap or other single-instruction mechanism signaled that one instruction has been "
     "executed."},
    {SIGTRAP, {}, 0x80000003, "A breakpoint was encountered."},
};

bool matches(const Fault &fault, int signalNumber, int signalCode, bool atStackLimit)
{
    if (fault.signalNumber != signalNumber || (fault.atStackLimit && !atStackLimit))
        return false;
    return fault.signalCodes.size() == 0 ||
           std::find(fault.signalCodes.begin(), fault.signalCodes.end(), signalCode) !=
               fault.signalCodes.end();
}

void translateSignal(int signalNumber, siginfo_t *info, void *context)
{
    ThreadExceptionState *state = ThreadExceptionState::existing();
    // A fault while a fault is being handled, or on a thread without a monitor: the default
    // action follows once the handler returns.
    if (!state || !state->currentMonitor() || state->exceptionInfo()) {
        PosixSignalHandler::restoreDefaultAction(signalNumber);
        raise(signalNumber);
        return;
    }
    state->setExceptionInfo(info);
    const bool atStackLimit =
        signalNumber == SIGSEGV && state->isStackLimitAddress(quintptr(info->si_addr));
    const quint32 code =
        PosixSignalHandler::exceptionCode(signalNumber, info->si_code, atStackLimit);
    ExecutionMonitorImpl::onUnhandledException(exceptionCodeText(code), context);
}

void installHandlers()
{
    // Loads the unwinder now, not inside a crash.
    SymbolResolver::instance();
    struct sigaction action = {};
    action.sa_sigaction = &translateSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // A second fault while one is handled gets the default action from the kernel.
    for (int signalNumber : kFaultSignals)
        sigaddset(&action.sa_mask, signalNumber);
    for (int signalNumber : kFaultSignals)
        sigaction(signalNumber, &action, nullptr);
}

} // namespace

void PosixSignalHandler::install()
{
    static std::once_flag installed;
    std::call_once(installed, &installHandlers);
}

quint32 PosixSignalHandler::exceptionCode(int signalNumber, int signalCode, bool atStackLimit)
{
    for (const Fault &fault : kFaults) {
        if (matches(fault, signalNumber, signalCode, atStackLimit))
            return fault.exceptionCode;
    }
    return 0;
}

void PosixSignalHandler::restoreDefaultAction(int signalNumber)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

QString exceptionCodeText(quint32 code)
{
    for (const Fault &fault : kFaults) {
        if (fault.exceptionCode == code)
            return QString::fromLatin1(fault.text);
    }
    return QStringLiteral("Unknown exception.");
}

} // namespace execution_monitor_impl
