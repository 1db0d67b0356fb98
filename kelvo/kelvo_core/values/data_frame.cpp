#include "values/data_frame.h"

#include <QDebug>
#include <QtEndian>

namespace {

constexpr qsizetype kHeaderSize = DataFrame::headerSize;
constexpr qsizetype kSignatureSize = 8;

// h = h * 31 + byte over signed bytes, wrapping. 32 lanes each take every 32nd byte
// (lane k: h_k = h_k * 31^32 + byte), which the compiler turns into vector code; the lanes
// are then weighted by 31^(31 - k) and the tail is added byte by byte.
__attribute__((target_clones("avx2", "default"))) qint32 checksumOf(const char *data,
                                                                    qsizetype size)
{
    constexpr int kLanes = 32;
    constexpr quint32 kLanePower = [] {
        quint32 power = 1;
        for (int k = 0; k < kLanes; ++k)
            power *= 31u;
        return power;
    }();
    quint32 lanes[kLanes] = {};
    qsizetype i = 0;
    for (; i + kLanes <= size; i += kLanes) {
        for (int k = 0; k < kLanes; ++k)
            lanes[k] = lanes[k] * kLanePower + quint32(qint32(qint8(data[i + k])));
    }
    quint32 h = 0;
    for (int k = 0; k < kLanes; ++k)
        h = h * 31u + lanes[k];
    for (; i < size; ++i)
        h = h * 31u + quint32(qint32(qint8(data[i])));
    return qint32(h);
}

} // namespace

const QByteArray &DataFrame::signature()
{
    static const QByteArray bytes("WENTADF:", kSignatureSize);
    return bytes;
}

DataFrame::DataFrame(const QByteArray &payload)
    : m_isNull(false)
    , m_payload(payload)
{
}

QByteArray DataFrame::toByteArray() const
{
    QByteArray bytes;
    bytes.reserve(kHeaderSize + m_payload.size());
    bytes.append(signature());
    char numbers[8];
    qToLittleEndian<qint32>(qint32(m_payload.size()), numbers);
    qToLittleEndian<qint32>(checksumOf(m_payload.constData(), m_payload.size()), numbers + 4);
    bytes.append(numbers, sizeof(numbers));
    bytes.append(m_payload);
    return bytes;
}

DataFrame DataFrame::readFrom(QByteArray *buffer, qint32 maxDataLength, qint32 *oversizedLength)
{
    while (!buffer->isEmpty()) {
        const qsizetype index = buffer->indexOf(signature());
        if (index < 0)
            return DataFrame();
        if (index > 0) {
            qCritical() << "Data frame signature " << signature() << " found at index" << index
                        << " while expected at zero index. All previous data will be ignored.";
            buffer->remove(0, index);
        }
        if (buffer->size() < kHeaderSize)
            return DataFrame();

        const char *header = buffer->constData();
        const qint32 dataLength = qFromLittleEndian<qint32>(header + 8);
        const qint32 expectedChecksum = qFromLittleEndian<qint32>(header + 12);
        if (dataLength > maxDataLength && oversizedLength != nullptr) {
            *oversizedLength = dataLength;
            return DataFrame();
        }
        if (dataLength < 0 || dataLength > maxDataLength) {
            qCritical() << "Invalid dataLength:" << dataLength;
            buffer->remove(0, kSignatureSize);
            continue;
        }
        const qsizetype frameSize = kHeaderSize + qsizetype(dataLength);
        if (buffer->size() < frameSize)
            return DataFrame();

        const qint32 checksum = checksumOf(buffer->constData() + kHeaderSize, dataLength);
        QByteArray payload = buffer->sliced(kHeaderSize, dataLength);
        // Removing from the front only moves the start of the buffer, so cutting many frames
        // stays linear in the bytes read.
        buffer->remove(0, frameSize);
        if (checksum != expectedChecksum) {
            qCritical() << "Wrong checksum:" << checksum << ", while" << expectedChecksum
                        << "expected";
            return DataFrame();
        }
        return DataFrame(payload);
    }
    return DataFrame();
}
