#include "relay_measurement.h"

#include <QByteArrayView>

#include <algorithm>
#include <chrono>

namespace bench_support {

namespace {

// The text is "relay:<measurement>:<message>." with both numbers in decimal.
constexpr char kMarker[] = "relay:";
constexpr qsizetype kMarkerSize = sizeof(kMarker) - 1;

// Reads a decimal number at *position, which it moves past the number; -1 without digits.
qint64 readNumber(const char *data, qsizetype size, qsizetype *position)
{
    qint64 value = -1;
    while (*position < size && data[*position] >= '0' && data[*position] <= '9') {
        value = (value < 0 ? 0 : value * 10) + (data[*position] - '0');
        ++*position;
        if (value > 1000000000)
            return -1;
    }
    return value;
}

} // namespace

RelayMeasurement::RelayMeasurement(int threadCount)
    : m_threadRecords(size_t(threadCount))
{
}

qint64 RelayMeasurement::nowNanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RelayMeasurement::begin(int messageCount, int memberCount)
{
    ++m_number;
    m_messageCount = messageCount;
    m_memberCount = memberCount;
    m_sentNanos = std::make_unique<std::atomic<qint64>[]>(size_t(messageCount));
    m_receiptCounts = std::make_unique<std::atomic<int>[]>(size_t(messageCount));
    m_completionNanos.assign(size_t(messageCount), -1);
    m_firstReceiptNanos = std::make_unique<std::atomic<qint64>[]>(size_t(messageCount));
    for (int i = 0; i < messageCount; ++i)
        m_firstReceiptNanos[size_t(i)].store(-1);
    m_deliveryCount.store(0);
    m_completedMessageCount.store(0);
    for (ThreadRecord &record : m_threadRecords) {
        record.deliveryNanos.clear();
        record.deliveryNanos.reserve(size_t(messageCount) * size_t(memberCount) /
                                     m_threadRecords.size());
        record.lastReceiptNanos = 0;
    }
}

QString RelayMeasurement::textOf(int messageIndex) const
{
    return QStringLiteral("%1%2:%3.").arg(QLatin1String(kMarker)).arg(m_number).arg(messageIndex);
}

void RelayMeasurement::noteSent(int messageIndex)
{
    m_sentNanos[size_t(messageIndex)].store(nowNanos(), std::memory_order_release);
}

void RelayMeasurement::noteReceived(const char *eventArgs, qsizetype size, int threadIndex)
{
    const qint64 now = nowNanos();
    qsizetype position = QByteArrayView(eventArgs, size).indexOf(QByteArrayView(kMarker));
    if (position < 0)
        return;
    position += kMarkerSize;
    if (readNumber(eventArgs, size, &position) != m_number || position >= size ||
        eventArgs[position++] != ':')
        return;
    const qint64 messageIndex = readNumber(eventArgs, size, &position);
    if (messageIndex < 0 || messageIndex >= m_messageCount)
        return;
    const qint64 delay = now - m_sentNanos[size_t(messageIndex)].load(std::memory_order_acquire);
    ThreadRecord &record = m_threadRecords[size_t(threadIndex)];
    record.deliveryNanos.push_back(delay);
    record.lastReceiptNanos = now;
    const int receiptsBefore = m_receiptCounts[size_t(messageIndex)].fetch_add(1);
    if (receiptsBefore == 0)
        m_firstReceiptNanos[size_t(messageIndex)].store(delay);
    if (receiptsBefore + 1 == m_memberCount) {
        m_completionNanos[size_t(messageIndex)] = delay;
        m_completedMessageCount.fetch_add(1);
    }
    m_deliveryCount.fetch_add(1);
}

std::vector<qint64> RelayMeasurement::deliveryNanos() const
{
    std::vector<qint64> all;
    for (const ThreadRecord &record : m_threadRecords)
        all.insert(all.end(), record.deliveryNanos.begin(), record.deliveryNanos.end());
    return all;
}

std::vector<qint64> RelayMeasurement::completionNanos() const
{
    std::vector<qint64> completed;
    for (const qint64 nanos : m_completionNanos) {
        if (nanos >= 0)
            completed.push_back(nanos);
    }
    return completed;
}

std::vector<qint64> RelayMeasurement::firstReceiptNanos() const
{
    std::vector<qint64> first;
    for (size_t i = 0; i < m_completionNanos.size(); ++i) {
        if (m_completionNanos[i] >= 0)
            first.push_back(m_firstReceiptNanos[i].load());
    }
    return first;
}

qint64 RelayMeasurement::lastReceiptNanos() const
{
    qint64 last = 0;
    for (const ThreadRecord &record : m_threadRecords)
        last = std::max(last, record.lastReceiptNanos);
    return last;
}

} // namespace bench_support
