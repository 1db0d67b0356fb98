#pragma once

#include <QObject>

class QTimer;

// Gives the memory that the allocator keeps after frees back to the system, once after a burst
// of frees (the closes of many connections, for instance) rather than after each.
class MemoryTrimmer : public QObject
{
    Q_OBJECT

public:
    static constexpr int delayMillis = 1000;

    explicit MemoryTrimmer(QObject *parent = nullptr);

    // Trims delayMillis from the first call since the last trim.
    void schedule();

private:
    QTimer *m_timer;
};
