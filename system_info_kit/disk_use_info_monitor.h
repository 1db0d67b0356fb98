#pragma once

#include "disk_use_info.h"

#include <QObject>

// Publishes once a second the volume figures of a path and the bytes its files
// take, sampled on a background thread shared by the monitors of that path.
class DiskUseInfoMonitor : public QObject
{
    Q_OBJECT

public:
    static DiskUseInfoMonitor *create(const QString &path, QObject *parent = nullptr);

    // With native separators.
    QString path() const { return m_path; }
    // The latest sample; null until the first one arrives.
    virtual const DiskUseInfo &diskUseInfo() const = 0;

signals:
    void changed();

protected:
    DiskUseInfoMonitor(const QString &path, QObject *parent);

private:
    QString m_path;
};
