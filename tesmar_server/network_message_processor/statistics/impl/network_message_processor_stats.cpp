#include "statistics/impl/network_message_processor_stats.h"

#include "logging/log_level_gate.h"

#include <QDebug>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <limits>

using client_server_protocol::NetworkMessageType;

namespace network_message_processor_impl {

NetworkMessageProcessorStats::NetworkMessageProcessorStats(QObject *parent,
                                                           qint64 dumpIntervalMillis)
    : QObject(parent)
    , m_dumpTimer(new QTimer(this))
{
    m_clock.start();
    connect(m_dumpTimer, &QTimer::timeout, this, &NetworkMessageProcessorStats::dump);
    m_dumpTimer->start(
        int(std::clamp<qint64>(dumpIntervalMillis, 1, std::numeric_limits<int>::max())));
}

void NetworkMessageProcessorStats::onProcessingStarted()
{
    m_clock.restart();
}

void NetworkMessageProcessorStats::onProcessingFinished(const NetworkMessageType &type)
{
    addElapsedNanos(type, m_clock.nsecsElapsed());
}

void NetworkMessageProcessorStats::addElapsedNanos(const NetworkMessageType &type, qint64 nanos)
{
    if (nanos > maxUnremarkableNanos)
        qWarning().noquote() << nanos / 1000000 << "millis elapsed by" << type.name();
    m_countersByType.add(type.value(), nanos);
}

void NetworkMessageProcessorStats::dump()
{
    QStringList entries;
    for (const CountAndTotal *counter : m_countersByType.sortedValues()) {
        entries.append(NetworkMessageType::fromInt16Value(qint16(counter->key())).name() +
                       QLatin1Char(':') + QString::number(counter->count()) + QLatin1Char(':') +
                       QString::number(counter->nsecToMsec()));
    }
    KELVO_DEBUG().noquote() << QStringLiteral("NetworkMessageProcessorStats[") +
                                   entries.join(QStringLiteral(", ")) + QLatin1Char(']');
    m_countersByType.deleteAll();
}

} // namespace network_message_processor_impl
