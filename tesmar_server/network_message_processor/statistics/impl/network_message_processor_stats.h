#pragma once

#include "util/count_and_total_hash.h"
#include "wire/network_message_type.h"

#include <QElapsedTimer>
#include <QObject>
#include <QtGlobal>

class QTimer;

namespace network_message_processor_impl {

// How long the main thread spends dispatching each message: a warning for a slow one at once,
// and a summary per message type every interval.
class NetworkMessageProcessorStats : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 defaultDumpIntervalMillis = 60000;
    // 51 ms and more is slow.
    static constexpr qint64 maxUnremarkableNanos = 50999999;

    explicit NetworkMessageProcessorStats(QObject *parent,
                                          qint64 dumpIntervalMillis = defaultDumpIntervalMillis);

    void onProcessingStarted();
    void onProcessingFinished(const client_server_protocol::NetworkMessageType &type);
    // Counts one message of the type that took the time.
    void addElapsedNanos(const client_server_protocol::NetworkMessageType &type, qint64 nanos);
    // Logs the summary of the interval and starts the next one from zero.
    void dump();

private:
    QElapsedTimer m_clock;
    CountAndTotalHash m_countersByType;
    QTimer *m_dumpTimer;
};

} // namespace network_message_processor_impl
