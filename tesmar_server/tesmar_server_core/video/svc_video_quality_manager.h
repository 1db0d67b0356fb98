#pragma once

#include <QList>
#include <QObject>
#include <QtGlobal>

#include <functional>

class GreenTimer;

namespace svc_video_quality_manager_impl {
struct PendingSvcVideoFrame;
class SvcVideoStreamStatistics;
} // namespace svc_video_quality_manager_impl
class SvcVideoFrame;

namespace client_server_protocol {
class SvcVideoFrameEvent;
class SvcVideoFrameEventConfirmationCommand;
} // namespace client_server_protocol

// Decides, for the session it belongs to, which camera frames it receives and with how many
// layers: at most 40 unconfirmed frames, and per sender fewer layers while the session
// confirms late, more again after a quiet time. Main thread only.
class SvcVideoQualityManager : public QObject
{
    Q_OBJECT

public:
    // Monotonic milliseconds.
    using Clock = std::function<qint64()>;

    // The clocks start now; tests pass a clock of their own.
    explicit SvcVideoQualityManager(QObject *parent, Clock clock = Clock());
    ~SvcVideoQualityManager() override;

    // Fills *event with the frame as this session gets it, or leaves it as it is when the
    // session is not to get the frame.
    // The sender is the session and user that sent the frame.
    void onSvcVideoFrame(const QByteArray &senderUserSessionId, qint64 senderUserId,
                         const SvcVideoFrame &frame,
                         client_server_protocol::SvcVideoFrameEvent *event);
    void onFrameConfirmation(
        const client_server_protocol::SvcVideoFrameEventConfirmationCommand &command);

private slots:
    void removeStaleStreams();

private:
    svc_video_quality_manager_impl::SvcVideoStreamStatistics *
    activeStream(const QByteArray &senderUserSessionId, qint64 nowMillis);
    void decreaseLayers(qint64 nowMillis);
    void increaseLayers(qint64 nowMillis);

    Clock m_clock;
    qint64 m_nextSvcVideoFrameEventId = 1;
    // In forwarding order.
    QList<svc_video_quality_manager_impl::PendingSvcVideoFrame> m_pendingFrames;
    QList<svc_video_quality_manager_impl::SvcVideoStreamStatistics> m_streams;
    qint64 m_lastDecreaseMillis;
    qint64 m_lastIncreaseMillis;
    qint64 m_lastCongestionMillis;
    GreenTimer *m_sweepTimer;
};
