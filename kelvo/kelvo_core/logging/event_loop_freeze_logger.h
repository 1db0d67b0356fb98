#pragma once

#include <QObject>

class QTimer;

// Logs a warning whenever the event loop of its thread has not turned for
// noticeably longer than its 100 ms tick, from the loop's first turn after construction on.
class EventLoopFreezeLogger : public QObject
{
public:
    explicit EventLoopFreezeLogger(QObject *parent = nullptr);
    ~EventLoopFreezeLogger() override;

private:
    void onService();

    qint64 m_lastServiceTime = 0;
    QTimer *m_timer = nullptr;
};
