#pragma once

#include <QMetaType>
#include <QString>

// The volume figures of a path and the bytes its files take.
class DiskUseInfo
{
public:
    // A null value: no sample, or a path that is neither a file nor a folder.
    DiskUseInfo() = default;
    DiskUseInfo(const QString &path, qint64 bytesTotal, qint64 bytesFree, qint64 bytesUsed);

    bool isNull() const { return m_isNull; }
    // With native separators.
    QString path() const { return m_path; }
    // Size and free bytes of the volume holding the path, -1 when unknown.
    qint64 bytesTotal() const { return m_bytesTotal; }
    qint64 bytesFree() const { return m_bytesFree; }
    // The file's size, or the sum of the sizes of the files under the folder.
    qint64 bytesUsed() const { return m_bytesUsed; }

private:
    bool m_isNull = true;
    QString m_path;
    qint64 m_bytesTotal = 0;
    qint64 m_bytesFree = 0;
    qint64 m_bytesUsed = 0;
};

Q_DECLARE_METATYPE(DiskUseInfo)
