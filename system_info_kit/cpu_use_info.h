#pragma once

#include <QMetaType>

// Processor use over the last sampling interval, in percent.
class CpuUseInfo
{
public:
    // A null value: no sample available.
    CpuUseInfo() = default;
    CpuUseInfo(double systemUse, double processUse, double threadUse);

    bool isNull() const { return m_isNull; }
    // Share of the machine's processor time that was not idle.
    double systemUse() const { return m_systemUse; }
    // The process's processor time as a share of the machine's.
    double processUse() const { return m_processUse; }
    // The sampled thread's processor time as a share of the process's.
    double threadUse() const { return m_threadUse; }

private:
    bool m_isNull = true;
    double m_systemUse = 0;
    double m_processUse = 0;
    double m_threadUse = 0;
};

Q_DECLARE_METATYPE(CpuUseInfo)
