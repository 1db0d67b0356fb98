#include "tcp_socket_worker_thread.h"

#include "impl/held_wake_ups.h"
#include "socket_worker_deliveries.h"
#include "util/string_util.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <openssl/crypto.h>

namespace tcp_connection_impl {

namespace {

QMutex g_threadsMutex;
QList<TcpSocketWorkerThread *> g_threads;

void deleteThreads()
{
    QList<TcpSocketWorkerThread *> threads;
    {
        QMutexLocker locker(&g_threadsMutex);
        threads.swap(g_threads);
    }
    qDeleteAll(threads);
}

} // namespace

TcpSocketWorkerThread::TcpSocketWorkerThread()
    : m_deliveries(new SocketWorkerDeliveries)
{
    m_deliveries->moveToThread(this);
    setEventDispatcher(HeldWakeUps::createWorkerEventDispatcher());
    setObjectName(StringUtil::shortClassNameFromFullMethodName(
                      QStringLiteral("tcp_connection_impl::TcpSocketWorkerThread::"
                                     "TcpSocketWorkerThread")) +
                  QLatin1Char('-') + QString::number(quintptr(this), 16));
    start();
}

TcpSocketWorkerThread::~TcpSocketWorkerThread()
{
    quit();
    wait();
    delete m_deliveries;
}

void TcpSocketWorkerThread::run()
{
    MonitoredThread::run();
    // Workers whose deletion was posted before the loop ended go now rather than as the
    // thread finishes, so that their sockets' OpenSSL state is freed below too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // OpenSSL would free this thread's TLS state only as the thread ends, which can be after
    // wait() has returned and so after the process has checked for leaks.
    OPENSSL_thread_stop();
}

QList<TcpSocketWorkerThread *> TcpSocketWorkerThread::threads()
{
    QMutexLocker locker(&g_threadsMutex);
    if (g_threads.isEmpty()) {
        const int count = qMax(1, QThread::idealThreadCount());
        for (int i = 0; i < count; ++i)
            g_threads.append(new TcpSocketWorkerThread);
        qAddPostRoutine(deleteThreads);
    }
    return g_threads;
}

TcpSocketWorkerThread *TcpSocketWorkerThread::randomThread()
{
    const QList<TcpSocketWorkerThread *> list = threads();
    return list.at(QRandomGenerator::global()->bounded(int(list.size())));
}

} // namespace tcp_connection_impl
