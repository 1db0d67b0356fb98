#pragma once

#include "cpu_use_info.h"
#include "memory_use_info.h"

#include <QObject>

// Publishes the processor use of the machine, the process and its first
// thread once a second, sampled on a background thread while monitors exist.
class CpuUseInfoMonitor : public QObject
{
    Q_OBJECT

public:
    static CpuUseInfoMonitor *create(QObject *parent = nullptr);
    // Read on the calling thread.
    static MemoryUseInfo currentMemoryUse();

    // The latest sample; null until the first one arrives.
    virtual const CpuUseInfo &cpuUseInfo() const = 0;

signals:
    void changed();

protected:
    explicit CpuUseInfoMonitor(QObject *parent);
};
