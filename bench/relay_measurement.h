#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

namespace bench_support {

// What the client threads of the room relay benchmark record about the text messages of one
// measurement: when each was sent, how many members have received it, the delay of every
// receipt and the delay until the last member had it. Messages are numbered from 0 within a
// measurement; the text of each names the measurement and the message, and the receivers read
// that back from the bytes of the event, without decoding the rest.
class RelayMeasurement
{
public:
    explicit RelayMeasurement(int threadCount);

    // Monotonic, the same clock on every thread.
    static qint64 nowNanos();

    // Starts a measurement of messageCount messages, each for memberCount members; only while
    // no message of the previous one is under way.
    void begin(int messageCount, int memberCount);

    QString textOf(int messageIndex) const;
    // On the sender's thread, right before the request is written.
    void noteSent(int messageIndex);
    // On a receiver's thread (threadIndex from 0 to the count given at construction), for the
    // arguments of a TextMessageCreatedEvent; a text of another measurement is passed over.
    void noteReceived(const char *eventArgs, qsizetype size, int threadIndex);

    qint64 deliveryCount() const { return m_deliveryCount.load(); }
    int completedMessageCount() const { return m_completedMessageCount.load(); }

    // Once the messages are in. The delay of every receipt:
    std::vector<qint64> deliveryNanos() const;
    // The delay of each message's last receipt, for the completed messages:
    std::vector<qint64> completionNanos() const;
    // The delay of each message's first receipt, for the completed messages:
    std::vector<qint64> firstReceiptNanos() const;
    // When the last receipt came (nowNanos()); 0 before any.
    qint64 lastReceiptNanos() const;

private:
    struct ThreadRecord {
        std::vector<qint64> deliveryNanos;
        qint64 lastReceiptNanos = 0;
    };

    int m_number = 0;
    int m_messageCount = 0;
    int m_memberCount = 0;
    std::unique_ptr<std::atomic<qint64>[]> m_sentNanos;
    std::unique_ptr<std::atomic<int>[]> m_receiptCounts;
    // Each written once, by the thread that has the message's last receipt.
    std::vector<qint64> m_completionNanos;
    // Each written once, by the thread that has the message's first receipt, which need not come
    // before the last receipt's count.
    std::unique_ptr<std::atomic<qint64>[]> m_firstReceiptNanos;
    std::atomic<qint64> m_deliveryCount{0};
    std::atomic<int> m_completedMessageCount{0};
    // By thread; each written by its own thread only.
    std::vector<ThreadRecord> m_threadRecords;
};

} // namespace bench_support
