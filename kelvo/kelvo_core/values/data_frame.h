#pragma once

#include <QByteArray>
#include <QtGlobal>

// One frame of a TCP byte stream: the signature "WENTADF:", the payload length (int32),
// the payload checksum (int32) and the payload, numbers little-endian.
class DataFrame
{
public:
    static constexpr qsizetype headerSize = 16;
    static const QByteArray &signature();

    // The null frame.
    DataFrame() = default;
    explicit DataFrame(const QByteArray &payload);

    bool isNull() const { return m_isNull; }
    const QByteArray &payload() const { return m_payload; }

    // The wire form; a null frame writes a header with length 0 and checksum 0.
    QByteArray toByteArray() const;

    // Takes the first complete frame off the front of the buffer. A null result means that
    // more bytes are needed or that one bad frame was dropped. Bytes before a signature and
    // the signatures of frames longer than maxDataLength are discarded; with oversizedLength,
    // such a frame is not discarded but reported there (its header stays at the buffer's
    // start), the result null.
    static DataFrame readFrom(QByteArray *buffer, qint32 maxDataLength,
                              qint32 *oversizedLength = nullptr);

private:
    bool m_isNull = true;
    QByteArray m_payload;
};
