#include "impl/held_wake_ups.h"

#include <QtTest>

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <memory>
#include <vector>

using tcp_connection_impl::HeldWakeUps;

namespace {

const QEvent::Type kNumberedEventType = QEvent::Type(QEvent::registerEventType());

class NumberedEvent : public QEvent
{
public:
    explicit NumberedEvent(int number)
        : QEvent(kNumberedEventType)
        , m_number(number)
    {
    }

    int number() const { return m_number; }

private:
    int m_number;
};

// Lives on its thread and keeps the numbers of the events it took, in order.
class Receiver : public QObject
{
public:
    QList<int> numbers() const
    {
        QMutexLocker locker(&m_mutex);
        return m_numbers;
    }

protected:
    void customEvent(QEvent *event) override
    {
        QMutexLocker locker(&m_mutex);
        m_numbers.append(static_cast<NumberedEvent *>(event)->number());
    }

private:
    mutable QMutex m_mutex;
    QList<int> m_numbers;
};

// A thread with a socket worker's event dispatcher and nothing else to wake it: no timers, no
// sockets.
struct Worker {
    Worker()
    {
        thread.setEventDispatcher(HeldWakeUps::createWorkerEventDispatcher());
        receiver.moveToThread(&thread);
        thread.start();
    }
    ~Worker()
    {
        thread.quit();
        thread.wait();
    }

    QThread thread;
    Receiver receiver;
};

std::vector<std::unique_ptr<Worker>> startWorkers(int count)
{
    std::vector<std::unique_ptr<Worker>> workers;
    for (int i = 0; i < count; ++i)
        workers.push_back(std::make_unique<Worker>());
    return workers;
}

} // namespace

class TestHeldWakeUps : public QObject
{
    Q_OBJECT

private slots:
    // Threads asleep take every event posted while their wake-ups were held, in the order
    // posted, several to each thread, also from nested scopes.
    void reachEverySleepingThread_data()
    {
        QTest::addColumn<bool>("isNested");
        QTest::newRow("one scope") << false;
        QTest::newRow("nested scopes") << true;
    }

    void reachEverySleepingThread()
    {
        QFETCH(bool, isNested);
        const auto workers = startWorkers(8);
        QList<int> expected;
        for (int round = 0; round < 3; ++round) {
            // Long enough for the threads to sleep in their poll.
            QThread::msleep(20);
            {
                const HeldWakeUps held;
                for (int n = 0; n < 3; ++n) {
                    const std::unique_ptr<HeldWakeUps> inner(isNested ? new HeldWakeUps : nullptr);
                    for (const auto &worker : workers)
                        QCoreApplication::postEvent(&worker->receiver,
                                                    new NumberedEvent(round * 3 + n));
                    expected.append(round * 3 + n);
                }
            }
            for (const auto &worker : workers)
                QTRY_COMPARE_WITH_TIMEOUT(worker->receiver.numbers(), expected, 5000);
        }
    }

    // Threads that end, and so delete their dispatchers, while the wake-ups held for them are
    // being made: the sanitizers see whether one reaches a deleted dispatcher.
    void threadsEndingAsTheirWakeUpsAreMade()
    {
        for (int round = 0; round < 30; ++round) {
            auto workers = startWorkers(6);
            {
                const HeldWakeUps held;
                for (const auto &worker : workers)
                    QCoreApplication::postEvent(&worker->receiver, new NumberedEvent(round));
            }
            // The last ones woken end first.
            for (auto worker = workers.rbegin(); worker != workers.rend(); ++worker)
                (*worker)->thread.quit();
            while (!workers.empty())
                workers.pop_back();
        }
    }
};

QTEST_GUILESS_MAIN(TestHeldWakeUps)
#include "tst_held_wake_ups.moc"
