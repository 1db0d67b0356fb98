#include "values/arg_map.h"
#include "values/arg_map_writer.h"

#include <QtTest>

class TestArgMapWriter : public QObject
{
    Q_OBJECT

private slots:
    // Given the keys in order, the writer writes the bytes of the map with the same values, also
    // when its buffer has to grow.
    void writerWritesTheMapsBytes()
    {
        QVERIFY(ArgMapWriter(0, 0).toByteArray().isNull());
        QVERIFY(ArgMapWriter(3, 20).toByteArray().isNull());

        const QByteArray large(300, 'x');
        const QList<qint64> ids{1, -2, qint64(1) << 40};
        const auto fill = [&](auto &target) {
            target.setInt8(1, -8);
            target.setInt64(2, -64);
            target.setByteArray(3, large);
            target.setInt64List(4, ids);
            target.setByteArray(5, QByteArray());
            target.setInt64List(6, {});
        };
        ArgMap map;
        fill(map);
        ArgMapWriter writer(6, 0);
        fill(writer);
        QCOMPARE(writer.toByteArray(), map.toByteArray());

        ArgMap read;
        QVERIFY(ArgMap::fromByteArray(writer.toByteArray(), &read));
        QCOMPARE(read.getByteArray(3, {}), large);
        QCOMPARE(read.getInt64List(4, {}), ids);
    }
};

QTEST_GUILESS_MAIN(TestArgMapWriter)
#include "tst_arg_map_writer.moc"
