#include "hex_bytes.h"
#include "log_capture.h"
#include "values/data_frame.h"

#include <QtEndian>
#include <QtTest>

using test_support::hexBytes;
using test_support::LogCapture;

namespace {

const QByteArray kSignature("WENTADF:");
constexpr qint32 kLimit = 8388608;

QByteArray header(qint32 length, qint32 checksum)
{
    QByteArray bytes = kSignature;
    bytes.resize(16);
    qToLittleEndian(length, bytes.data() + 8);
    qToLittleEndian(checksum, bytes.data() + 12);
    return bytes;
}

QByteArray frameOf(const QByteArray &payload)
{
    return DataFrame(payload).toByteArray();
}

} // namespace

class TestDataFrame : public QObject
{
    Q_OBJECT

private slots:
    void writesWireForm_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("abc") << QByteArray("abc")
                             << kSignature + hexBytes("03 00 00 00  62 78 01 00  61 62 63");
        QTest::newRow("FF") << hexBytes("FF")
                            << kSignature + hexBytes("01 00 00 00 FF FF FF FF FF");
        QTest::newRow("80 01") << hexBytes("80 01")
                               << kSignature + hexBytes("02 00 00 00 81 F0 FF FF 80 01");
        QTest::newRow("empty") << QByteArray() << kSignature + hexBytes("00000000 00000000");
    }

    void writesWireForm()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);
        QCOMPARE(DataFrame(payload).toByteArray(), expected);
    }

    void nullFrameWritesEmptyHeader()
    {
        const DataFrame frame;
        QVERIFY(frame.isNull());
        QVERIFY(frame.payload().isEmpty());
        QCOMPARE(frame.toByteArray(), header(0, 0));
    }

    void checksumMatchesBytewiseRule()
    {
        // Payload lengths around the block size of the checksum loop.
        for (int length = 0; length < 100; ++length) {
            QByteArray payload;
            quint32 h = 0;
            for (int i = 0; i < length; ++i) {
                const char byte = char(i * 37 + 200);
                payload.append(byte);
                h = h * 31 + quint32(qint32(qint8(byte)));
            }
            const QByteArray bytes = frameOf(payload);
            QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 12), qint32(h));
        }
    }

    void readsCompleteFrames_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("rest");
        const QByteArray next = frameOf("0123456789abcdef");
        QTest::newRow("one frame") << frameOf("abc") << false << QByteArray("abc") << QByteArray();
        QTest::newRow("frame and part of next")
            << frameOf("abc") + next.left(10) << false << QByteArray("abc") << next.left(10);
        QTest::newRow("empty payload") << header(0, 0) << false << QByteArray() << QByteArray();
        QTest::newRow("empty buffer") << QByteArray() << true << QByteArray() << QByteArray();
        QTest::newRow("15 header bytes") << next.left(15) << true << QByteArray() << next.left(15);
        QTest::newRow("payload incomplete")
            << next.chopped(1) << true << QByteArray() << next.chopped(1);
        const QByteArray noSignature = QByteArray(5000, 'x') + "WENTADF";
        QTest::newRow("no signature") << noSignature << true << QByteArray() << noSignature;
    }

    void readsCompleteFrames()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(bool, isNull);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, rest);
        LogCapture capture;
        const DataFrame frame = DataFrame::readFrom(&buffer, kLimit);
        QCOMPARE(frame.isNull(), isNull);
        QCOMPARE(frame.payload(), payload);
        QCOMPARE(buffer, rest);
        QCOMPARE(capture.count(), 0);
    }

    void dropsJunkBeforeSignature()
    {
        LogCapture capture;
        QByteArray buffer = "junk!" + frameOf("abc");
        const DataFrame frame = DataFrame::readFrom(&buffer, kLimit);
        QCOMPARE(frame.payload(), QByteArray("abc"));
        QVERIFY(buffer.isEmpty());
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{"Data frame signature  \"WENTADF:\"  found at index 5  while "
                             "expected at zero index. All previous data will be ignored."});
    }

    void junkBeforeIncompleteFrameIsDroppedOnce()
    {
        LogCapture capture;
        const QByteArray frame = frameOf("abc");
        QByteArray buffer = "xy" + frame.left(12);
        QVERIFY(DataFrame::readFrom(&buffer, kLimit).isNull());
        QCOMPARE(buffer, frame.left(12));
        buffer += frame.mid(12);
        QCOMPARE(DataFrame::readFrom(&buffer, kLimit).payload(), QByteArray("abc"));
        QCOMPARE(capture.count(QtCriticalMsg), 1);
    }

    void badLengthLosesOnlyItsSignature()
    {
        LogCapture capture;
        // The 8 bytes after the dropped signature are read again as ordinary data.
        QByteArray buffer = header(-1, 0) + frameOf("abc");
        const DataFrame frame = DataFrame::readFrom(&buffer, kLimit);
        QCOMPARE(frame.payload(), QByteArray("abc"));
        QVERIFY(buffer.isEmpty());
        const QStringList texts = capture.texts(QtCriticalMsg);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], QStringLiteral("Invalid dataLength: -1"));
        QVERIFY(texts[1].contains("found at index 8 "));
    }

    void restartsWithCallersLimit()
    {
        LogCapture capture;
        // Both lengths exceed the limit of 4; the second one would pass a limit of 8 MiB.
        QByteArray buffer = header(100, 0) + header(10, 0) + frameOf("abcd");
        const DataFrame frame = DataFrame::readFrom(&buffer, 4);
        QCOMPARE(frame.payload(), QByteArray("abcd"));
        QVERIFY(capture.contains("Invalid dataLength: 100"));
        QVERIFY(capture.contains("Invalid dataLength: 10"));
    }

    void lengthLimitIsInclusive()
    {
        LogCapture capture;
        QByteArray big(kLimit, 'q');
        QByteArray buffer = frameOf(big);
        QCOMPARE(DataFrame::readFrom(&buffer, kLimit).payload().size(), kLimit);
        QCOMPARE(capture.count(), 0);

        buffer = header(kLimit + 1, 0) + QByteArray(20, 'z');
        QVERIFY(DataFrame::readFrom(&buffer, kLimit).isNull());
        QCOMPARE(buffer, header(kLimit + 1, 0).mid(8) + QByteArray(20, 'z'));
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{QStringLiteral("Invalid dataLength: 8388609")});
    }

    // Asked for, a frame over the limit is reported and kept, after the junk before it.
    void oversizedFrameIsReported()
    {
        LogCapture capture;
        QByteArray buffer = frameOf("abc") + QByteArray("junk") + header(5, 0) + "12345";
        qint32 oversized = -1;
        QCOMPARE(DataFrame::readFrom(&buffer, 4, &oversized).payload(), QByteArray("abc"));
        QCOMPARE(oversized, -1);
        QVERIFY(DataFrame::readFrom(&buffer, 4, &oversized).isNull());
        QCOMPARE(oversized, 5);
        QCOMPARE(buffer, header(5, 0) + "12345");
        QCOMPARE(capture.texts(QtCriticalMsg).size(), 1);
        QVERIFY(capture.texts(QtCriticalMsg).first().contains("found at index 4 "));
    }

    void wrongChecksumDropsFrame()
    {
        LogCapture capture;
        QByteArray buffer = header(3, 12) + "abc" + frameOf("next");
        QVERIFY(DataFrame::readFrom(&buffer, kLimit).isNull());
        QCOMPARE(buffer, frameOf("next"));
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{QStringLiteral("Wrong checksum: 96354 , while 12 expected")});
        QCOMPARE(DataFrame::readFrom(&buffer, kLimit).payload(), QByteArray("next"));
    }

    void framesSplitAcrossChunks()
    {
        LogCapture capture;
        const QList<QByteArray> payloads{"first", QByteArray(), QByteArray(3000, '\x80'), "last"};
        QByteArray stream;
        for (const QByteArray &payload : payloads)
            stream += frameOf(payload);
        // Chunk sizes 1, 2, 3, ... so frames and headers break at many places.
        for (int step = 1; step < 40; step += 7) {
            QByteArray buffer;
            QList<QByteArray> received;
            for (qsizetype at = 0; at < stream.size(); at += step) {
                buffer += stream.mid(at, step);
                for (DataFrame frame = DataFrame::readFrom(&buffer, kLimit); !frame.isNull();
                     frame = DataFrame::readFrom(&buffer, kLimit))
                    received.append(frame.payload());
            }
            QCOMPARE(received, payloads);
            QVERIFY(buffer.isEmpty());
        }
        QCOMPARE(capture.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDataFrame)
#include "tst_data_frame.moc"
