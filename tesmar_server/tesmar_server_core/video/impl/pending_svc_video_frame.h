#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace svc_video_quality_manager_impl {

// A frame forwarded to the receiver, and when the receiver confirmed it.
struct PendingSvcVideoFrame {
    QByteArray m_senderUserSessionId;
    qint64 m_svcVideoFrameEventId = 0;
    // On the server's monotonic clock.
    qint64 m_forwardedMillis = 0;
    // On the receiver's clock; 0 until confirmed.
    qint64 m_confirmedClientUtcMillis = 0;
    qint64 m_payloadSize = 0;
};

} // namespace svc_video_quality_manager_impl
