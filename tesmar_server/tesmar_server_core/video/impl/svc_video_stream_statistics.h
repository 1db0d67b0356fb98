#pragma once

#include "video/impl/pending_svc_video_frame.h"

#include <QByteArray>
#include <QtGlobal>

#include <deque>

namespace svc_video_quality_manager_impl {

// One sender as one receiver sees it: how late the receiver confirms its frames, and how many
// layers of them it gets.
class SvcVideoStreamStatistics
{
public:
    static constexpr qint64 activityWindowMillis = 10000;
    static constexpr int windowSampleCount = 32;

    SvcVideoStreamStatistics(const QByteArray &senderUserSessionId, qint64 nowMillis);

    const QByteArray &senderUserSessionId() const { return m_senderUserSessionId; }
    // Active while a frame of the sender came within the window.
    bool isActive(qint64 nowMillis) const
    {
        return nowMillis - m_lastActivityMillis <= activityWindowMillis;
    }
    void restartActivityClock(qint64 nowMillis) { m_lastActivityMillis = nowMillis; }
    // 0 until the window is full; above 0 when the receiver confirms more slowly than frames
    // are sent.
    double lagRatio() const { return m_lagRatio; }
    int layerCount() const { return m_layerCount; }
    // Kept within 1..3.
    void setLayerCount(int layerCount);

    // A confirmed frame of this sender.
    void addSample(const PendingSvcVideoFrame &sample);

private:
    QByteArray m_senderUserSessionId;
    qint64 m_lastActivityMillis;
    std::deque<PendingSvcVideoFrame> m_samples;
    double m_lagRatio = 0;
    int m_layerCount = 3;
};

} // namespace svc_video_quality_manager_impl
