#include "serializers/impl/svc_video_frame_serializer.h"

#include "log_capture.h"
#include "values/arg_list.h"

#include <QTest>

using client_server_protocol_impl::SvcVideoFrameSerializer;
using test_support::LogCapture;

namespace {

SvcVideoFrame twoLayerFrame()
{
    return SvcVideoFrame(42, true,
                         {SvcVideoFrameLayer(QSize(320, 180), 1, "base"),
                          SvcVideoFrameLayer(QSize(640, 360), 2, QByteArray(3, '\xff'))},
                         QSize(1280, 720));
}

// The frame's leading elements with the given layer count, and `layers` layers after them.
QByteArray frameBytes(qint32 layerCount, int layers, bool withOriginalSize = true)
{
    ArgList args;
    args.appendInt32(42);
    args.appendBool(false);
    args.appendInt32(layerCount);
    for (int i = 0; i < layers; ++i) {
        args.appendSize(QSize(16, 9));
        args.appendInt32(i);
        args.appendByteArray("layer");
    }
    if (withOriginalSize) {
        args.appendSize(QSize(16, 9));
    }
    return args.toByteArray();
}

} // namespace

class TestSvcVideoFrameSerializer : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void layerCounts_data();
    void layerCounts();
};

void TestSvcVideoFrameSerializer::roundTrip()
{
    const SvcVideoFrame frame = twoLayerFrame();
    const QByteArray bytes = SvcVideoFrameSerializer::toByteArray(frame);
    ArgList args;
    QVERIFY(ArgList::fromByteArray(bytes, &args));
    QCOMPARE(args.count(), 3 + 2 * 3 + 1);
    qint32 layerCount = 0;
    QVERIFY(args.getInt32(2, &layerCount));
    QCOMPARE(layerCount, 2);

    SvcVideoFrame read;
    QVERIFY(SvcVideoFrameSerializer::fromByteArray(bytes, &read));
    QCOMPARE(read, frame);
    QVERIFY(!read.isNull());

    QCOMPARE(SvcVideoFrameSerializer::toByteArray(SvcVideoFrame()), QByteArray());
    QVERIFY(SvcVideoFrameSerializer::fromByteArray(QByteArray(), &read));
    QVERIFY(read.isNull());
}

void TestSvcVideoFrameSerializer::layerCounts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("layers");

    QTest::newRow("no layers") << frameBytes(0, 0) << 0;
    QTest::newRow("count -1") << frameBytes(-1, 0) << -1;
    QTest::newRow("count -1 before a layer") << frameBytes(-1, 1) << -1;
    QTest::newRow("two of two") << frameBytes(2, 2) << 2;
    ArgList trailing;
    trailing.appendString("ignored");
    QTest::newRow("element after the original size")
        << frameBytes(1, 1) + trailing.toByteArray() << -1;
    QTest::newRow("layer after the stated count") << frameBytes(1, 2) << -1;
    QTest::newRow("count 3, two layers") << frameBytes(3, 2) << -1;
    QTest::newRow("huge count, one layer") << frameBytes(2147483647, 1) << -1;
    QTest::newRow("no original size") << frameBytes(1, 1, false) << -1;
    ArgList wrongFlag;
    wrongFlag.appendInt32(42);
    wrongFlag.appendInt8(1);
    wrongFlag.appendInt32(0);
    wrongFlag.appendSize(QSize(16, 9));
    QTest::newRow("key-frame flag as Int8") << wrongFlag.toByteArray() << -1;
    QTest::newRow("no ArgList") << QByteArray("\xff", 1) << -1;
}

void TestSvcVideoFrameSerializer::layerCounts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, layers);

    LogCapture capture;
    const SvcVideoFrame kept = twoLayerFrame();
    SvcVideoFrame frame = kept;
    QCOMPARE(SvcVideoFrameSerializer::fromByteArray(bytes, &frame), layers >= 0);
    if (layers >= 0) {
        QCOMPARE(frame.layers().size(), layers);
        QCOMPARE(frame.sequenceNumber(), 42);
        QCOMPARE(frame.originalSize(), QSize(16, 9));
    } else {
        QCOMPARE(frame, kept);
    }
    QCOMPARE(capture.count(), 0);
}

QTEST_GUILESS_MAIN(TestSvcVideoFrameSerializer)
#include "tst_svc_video_frame_serializer.moc"
