#pragma once

#include <QtGlobal>

// Physical memory of the machine and the working set of the process, in bytes.
class MemoryUseInfo
{
public:
    // A null value: a reading failed.
    MemoryUseInfo() = default;
    MemoryUseInfo(quint64 totalPhysical, quint64 availablePhysical, quint64 processWorkingSet);

    bool isNull() const { return m_isNull; }
    quint64 totalPhysical() const { return m_totalPhysical; }
    quint64 availablePhysical() const { return m_availablePhysical; }
    quint64 processWorkingSet() const { return m_processWorkingSet; }

private:
    bool m_isNull = true;
    quint64 m_totalPhysical = 0;
    quint64 m_availablePhysical = 0;
    quint64 m_processWorkingSet = 0;
};
