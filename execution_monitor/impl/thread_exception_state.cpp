#include "impl/thread_exception_state.h"

#include <QThreadStorage>

#include <sys/mman.h>
#include <unistd.h>

namespace execution_monitor_impl {

namespace {

// Room for the crash text, the report file and the log line after a stack overflow.
constexpr size_t kAltStackSize = 1024 * 1024;
// Faults this far below the stack's low end still count as running out of stack.
constexpr quintptr kStackLimitMargin = 1024 * 1024;

thread_local ThreadExceptionState *t_state = nullptr;

QThreadStorage<ThreadExceptionState *> &threadStates()
{
    static QThreadStorage<ThreadExceptionState *> storage;
    return storage;
}

quintptr pageSize()
{
    static const quintptr size = quintptr(sysconf(_SC_PAGESIZE));
    return size;
}

} // namespace

ThreadExceptionState::ThreadExceptionState()
    : m_thread(pthread_self())
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(m_thread, &attributes) == 0) {
        void *stackAddress = nullptr;
        size_t stackSize = 0;
        if (pthread_attr_getstack(&attributes, &stackAddress, &stackSize) == 0)
            m_stackLow = quintptr(stackAddress);
        pthread_attr_destroy(&attributes);
    }

    // The lowest page stays inaccessible, so that a handler running out of room faults.
    const size_t size = kAltStackSize + pageSize();
    void *memory =
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED)
        return;
    mprotect(memory, pageSize(), PROT_NONE);
    m_altStack = memory;
    m_altStackSize = size;
    stack_t stack = {};
    stack.ss_sp = static_cast<char *>(memory) + pageSize();
    stack.ss_size = kAltStackSize;
    m_altStackInstalled = sigaltstack(&stack, &m_previousAltStack) == 0;
}

ThreadExceptionState::~ThreadExceptionState()
{
    if (t_state == this)
        t_state = nullptr;
    // The alternate stack can only be taken back on its own thread; elsewhere it stays mapped.
    if (!pthread_equal(m_thread, pthread_self()))
        return;
    if (m_altStackInstalled) {
        m_previousAltStack.ss_flags &= SS_DISABLE;
        sigaltstack(&m_previousAltStack, nullptr);
    }
    if (m_altStack)
        munmap(m_altStack, m_altStackSize);
}

ThreadExceptionState *ThreadExceptionState::forCurrentThread()
{
    if (t_state)
        return t_state;
    auto *state = new ThreadExceptionState;
    threadStates().setLocalData(state);
    t_state = state;
    return state;
}

ThreadExceptionState *ThreadExceptionState::existing()
{
    return t_state;
}

bool ThreadExceptionState::isStackLimitAddress(quintptr address) const
{
    if (m_stackLow == 0)
        return false;
    return address < m_stackLow + pageSize() && address + kStackLimitMargin >= m_stackLow;
}

} // namespace execution_monitor_impl
