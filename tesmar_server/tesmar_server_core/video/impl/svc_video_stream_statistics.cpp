#include "video/impl/svc_video_stream_statistics.h"

#include <algorithm>

namespace svc_video_quality_manager_impl {

namespace {

// In floating point: the receiver's times are the client's word and may be any 64-bit value.
double span(qint64 from, qint64 to)
{
    return double(to) - double(from);
}

} // namespace

SvcVideoStreamStatistics::SvcVideoStreamStatistics(const QByteArray &senderUserSessionId,
                                                   qint64 nowMillis)
    : m_senderUserSessionId(senderUserSessionId)
    , m_lastActivityMillis(nowMillis)
{
}

void SvcVideoStreamStatistics::setLayerCount(int layerCount)
{
    m_layerCount = std::clamp(layerCount, 1, 3);
}

void SvcVideoStreamStatistics::addSample(const PendingSvcVideoFrame &sample)
{
    m_samples.push_back(sample);
    if (m_samples.size() == windowSampleCount) {
        const PendingSvcVideoFrame &first = m_samples.front();
        const PendingSvcVideoFrame &last = m_samples.back();
        const double sent = span(first.m_forwardedMillis, last.m_forwardedMillis);
        // Frames forwarded within one millisecond give no ratio.
        if (sent != 0)
            m_lagRatio =
                (span(first.m_confirmedClientUtcMillis, last.m_confirmedClientUtcMillis) - sent) /
                sent;
    } else if (m_samples.size() > windowSampleCount) {
        const PendingSvcVideoFrame &previous = m_samples[m_samples.size() - 2];
        const PendingSvcVideoFrame &newest = m_samples.back();
        const double sent = span(previous.m_forwardedMillis, newest.m_forwardedMillis);
        if (sent != 0)
            m_lagRatio =
                0.05 *
                    (span(previous.m_confirmedClientUtcMillis, newest.m_confirmedClientUtcMillis) -
                     sent) /
                    sent +
                0.95 * m_lagRatio;
        m_samples.pop_front();
    }
}

} // namespace svc_video_quality_manager_impl
