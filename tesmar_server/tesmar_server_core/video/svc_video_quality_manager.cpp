#include "video/svc_video_quality_manager.h"

#include "messages/real_time/svc_video_frame_event.h"
#include "messages/real_time/svc_video_frame_event_confirmation_command.h"
#include "sessions/svc_video_frame.h"
#include "timers/green_timer.h"
#include "video/impl/pending_svc_video_frame.h"
#include "video/impl/svc_video_stream_statistics.h"

#include <chrono>

using client_server_protocol::SvcVideoFrameEvent;
using client_server_protocol::SvcVideoFrameEventConfirmationCommand;
using svc_video_quality_manager_impl::PendingSvcVideoFrame;
using svc_video_quality_manager_impl::SvcVideoStreamStatistics;

namespace {

constexpr int maxPendingFrames = 40;
constexpr qint64 sweepIntervalMillis = 30000;
constexpr qint64 decreaseIntervalMillis = 2500;
constexpr qint64 increaseIntervalMillis = 20000;
constexpr double congestionLagRatio = 0.08;

qint64 steadyMillis()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

SvcVideoQualityManager::SvcVideoQualityManager(QObject *parent, Clock clock)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : Clock(steadyMillis))
    , m_sweepTimer(new GreenTimer(this))
{
    const qint64 now = m_clock();
    m_lastDecreaseMillis = now;
    m_lastIncreaseMillis = now;
    m_lastCongestionMillis = now;
    m_sweepTimer->setInterval(sweepIntervalMillis);
    connect(m_sweepTimer, &GreenTimer::timeout, this, &SvcVideoQualityManager::removeStaleStreams);
}

SvcVideoQualityManager::~SvcVideoQualityManager() = default;

void SvcVideoQualityManager::onSvcVideoFrame(const QByteArray &senderUserSessionId,
                                             qint64 senderUserId, const SvcVideoFrame &frame,
                                             SvcVideoFrameEvent *event)
{
    const qint64 now = m_clock();
    SvcVideoStreamStatistics *stream = activeStream(senderUserSessionId, now);
    if (stream == nullptr) {
        m_streams.append(SvcVideoStreamStatistics(senderUserSessionId, now));
        stream = &m_streams.last();
    }
    stream->restartActivityClock(now);
    if (!m_sweepTimer->isActive())
        m_sweepTimer->start();

    // Frames the session never confirmed (it may have gone away meanwhile) stop holding back
    // new ones after the activity window.
    while (!m_pendingFrames.isEmpty() && now - m_pendingFrames.constFirst().m_forwardedMillis >
                                             SvcVideoStreamStatistics::activityWindowMillis)
        m_pendingFrames.removeFirst();
    if (m_pendingFrames.size() >= maxPendingFrames) {
        decreaseLayers(now);
        return;
    }

    const QList<SvcVideoFrameLayer> &layers = frame.layers();
    if (layers.size() < stream->layerCount())
        stream->setLayerCount(int(layers.size()));
    const QList<SvcVideoFrameLayer> forwardedLayers = layers.mid(0, stream->layerCount());
    qint64 payloadSize = 0;
    for (const SvcVideoFrameLayer &layer : forwardedLayers)
        payloadSize += layer.layerData().size();

    const qint64 id = m_nextSvcVideoFrameEventId++;
    m_pendingFrames.append(PendingSvcVideoFrame{senderUserSessionId, id, now, 0, payloadSize});
    *event = SvcVideoFrameEvent(id, senderUserId,
                                SvcVideoFrame(frame.sequenceNumber(), frame.isKeyFrame(),
                                              forwardedLayers, frame.originalSize()));
}

void SvcVideoQualityManager::onFrameConfirmation(
    const SvcVideoFrameEventConfirmationCommand &command)
{
    qsizetype index = 0;
    while (index < m_pendingFrames.size() &&
           m_pendingFrames.at(index).m_svcVideoFrameEventId != command.svcVideoFrameEventId())
        ++index;
    if (index == m_pendingFrames.size())
        return;
    PendingSvcVideoFrame confirmed = m_pendingFrames.takeAt(index);
    confirmed.m_confirmedClientUtcMillis = command.clientUtcTimestampInMillis();

    const qint64 now = m_clock();
    SvcVideoStreamStatistics *stream = activeStream(confirmed.m_senderUserSessionId, now);
    if (stream == nullptr)
        return;
    stream->addSample(confirmed);

    for (const SvcVideoStreamStatistics &each : std::as_const(m_streams)) {
        if (each.isActive(now) && each.lagRatio() > congestionLagRatio) {
            decreaseLayers(now);
            return;
        }
    }
    if (now - m_lastIncreaseMillis >= increaseIntervalMillis &&
        now - m_lastCongestionMillis >= increaseIntervalMillis)
        increaseLayers(now);
}

void SvcVideoQualityManager::removeStaleStreams()
{
    const qint64 now = m_clock();
    m_streams.removeIf(
        [now](const SvcVideoStreamStatistics &stream) { return !stream.isActive(now); });
    if (m_streams.isEmpty())
        m_sweepTimer->stop();
}

SvcVideoStreamStatistics *
SvcVideoQualityManager::activeStream(const QByteArray &senderUserSessionId, qint64 nowMillis)
{
    for (SvcVideoStreamStatistics &stream : m_streams) {
        if (stream.isActive(nowMillis) && stream.senderUserSessionId() == senderUserSessionId)
            return &stream;
    }
    return nullptr;
}

void SvcVideoQualityManager::decreaseLayers(qint64 nowMillis)
{
    m_lastCongestionMillis = nowMillis;
    if (nowMillis - m_lastDecreaseMillis < decreaseIntervalMillis)
        return;
    SvcVideoStreamStatistics *highest = nullptr;
    for (SvcVideoStreamStatistics &stream : m_streams) {
        if (stream.isActive(nowMillis) && stream.layerCount() > 1 &&
            (highest == nullptr || stream.layerCount() > highest->layerCount()))
            highest = &stream;
    }
    if (highest == nullptr)
        return;
    highest->setLayerCount(highest->layerCount() - 1);
    m_lastDecreaseMillis = nowMillis;
}

void SvcVideoQualityManager::increaseLayers(qint64 nowMillis)
{
    SvcVideoStreamStatistics *lowest = nullptr;
    for (SvcVideoStreamStatistics &stream : m_streams) {
        if (stream.isActive(nowMillis) && stream.layerCount() < 3 &&
            (lowest == nullptr || stream.layerCount() < lowest->layerCount()))
            lowest = &stream;
    }
    if (lowest == nullptr)
        return;
    lowest->setLayerCount(lowest->layerCount() + 1);
    m_lastIncreaseMillis = nowMillis;
}
