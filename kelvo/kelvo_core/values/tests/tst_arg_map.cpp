/*
 * Checks ArgMap, which stores values under Int16 keys as a flat ArgList of alternating keys and
 * ByteArrays, each ByteArray holding a list with one entry. Blobs are built by hand through
 * ArgList, parsed into a map, read with typed getters and written out again. The tests pin down
 * the order of keys, the handling of repeated keys, the use of defaults, and that a failed parse
 * leaves the target map as it was.
 */
#include "hex_bytes.h"
#include "values/arg_map.h"

#include <QtTest>

using test_support::hexBytes;

namespace {

// One (Int16 key, ByteArray value) pair of a blob.
QByteArray pair(qint16 key, const ArgList &value)
{
    // Built without ArgMap, so tests can also form blobs that the setters would not write, such as
    // repeated keys or values with no entry. Blobs of several pairs are made by joining the
    // results.
    ArgList pairs;
    pairs.appendInt16(key);
    pairs.appendByteArray(value.toByteArray());
    return pairs.toByteArray();
}

ArgList boolValue(bool value)
{
    ArgList list;
    list.appendBool(value);
    return list;
}

// Serves as the old content of a parse target; key 5 shows whether it was replaced or kept.
ArgMap sampleMap()
{
    ArgMap map;
    map.setInt32(5, 55);
    return map;
}

} // namespace

class TestArgMap : public QObject
{
    Q_OBJECT

private slots:
    void workedExample()
    {
        // Reads as 04 with the Int16 key 1, then 18 with length 2 and the bytes 01 01, which are a
        // list holding Bool true.
        const QByteArray blob = hexBytes("04 01 00 18 02 00 00 00 01 01");
        ArgMap map;
        map.setBool(1, true);
        QCOMPARE(map.toByteArray(), blob);

        ArgMap read;
        QVERIFY(ArgMap::fromByteArray(blob, &read));
        QCOMPARE(read.getBool(1, false), true);
        QCOMPARE(read.toByteArray(), blob);
    }

    void emptyMap()
    {
        ArgMap map = sampleMap();
        // An empty blob parses as an empty map and removes the old key 5, so the default -1 comes
        // back below.
        QVERIFY(ArgMap::fromByteArray(QByteArray(), &map));
        QCOMPARE(map.toByteArray(), QByteArray());
        QCOMPARE(map.getInt32(5, -1), -1);
        QCOMPARE(ArgMap().toByteArray(), QByteArray());
        // A null blob is stored as NULL, not as an empty blob.
        QVERIFY(ArgMap().toByteArray().isNull());
    }

    void valuesRoundTrip()
    {
        ArgMap map;
        map.setBool(1, true);
        map.setInt8(2, -8);
        map.setInt32(3, -32);
        map.setInt64(4, -64);
        map.setInt64List(5, {1, 2});
        map.setByteArray(6, "raw");
        map.setString(7, "text");
        map.setStringList(8, {"a", "b"});

        ArgMap read;
        QVERIFY(ArgMap::fromByteArray(map.toByteArray(), &read));
        // The defaults in this block differ from the stored values, so a missing key cannot pass
        // for a successful read.
        QCOMPARE(read.getBool(1, false), true);
        QCOMPARE(read.getInt8(2, 0), -8);
        QCOMPARE(read.getInt32(3, 0), -32);
        QCOMPARE(read.getInt64(4, 0), -64);
        QCOMPARE(read.getInt64List(5, {}), (QList<qint64>{1, 2}));
        QCOMPARE(read.getByteArray(6, {}), "raw");
        QCOMPARE(read.getString(7, {}), "text");
        QCOMPARE(read.getStringList(8, {}), (QStringList{"a", "b"}));
        QCOMPARE(read.toByteArray(), map.toByteArray());

        // A missing key and a key of another type give the default.
        QCOMPARE(read.getString(9, "default"), "default");
        // Types must match exactly: key 3 holds an Int32, which is not widened to Int64, so the
        // default 7 is returned.
        QCOMPARE(read.getInt64(3, 7), 7);
        QCOMPARE(read.getBool(2, true), true);
        bool flag = true;
        // Key 2 holds an Int8, so the read fails and the flag must keep its earlier value.
        QVERIFY(!read.tryGetBool(2, &flag));
        QVERIFY(flag);
        qint32 number = 0;
        QVERIFY(read.tryGetInt32(3, &number));
        QCOMPARE(number, -32);
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        ArgList twoValues = boolValue(true);
        twoValues.appendBool(false);
        ArgList intKey;
        intKey.appendInt32(1);
        intKey.appendByteArray(boolValue(true).toByteArray());
        ArgList stringValue;
        stringValue.appendInt16(1);
        stringValue.appendString("x");

        // The Int16 tag lacks its second value byte, so the blob already fails as an ArgList.
        QTest::newRow("no list") << hexBytes("04 01");
        QTest::newRow("odd entries") << pair(1, boolValue(true)) + hexBytes("04 02 00");
        QTest::newRow("key not Int16") << intKey.toByteArray();
        QTest::newRow("value not ByteArray") << stringValue.toByteArray();
        // The outer list is well formed; the value is the single byte 01, a Bool tag without its
        // value.
        QTest::newRow("value no list") << hexBytes("04 01 00 18 01 00 00 00 01");
        // A value must hold exactly one entry, so none is refused here and two in the next row.
        QTest::newRow("value empty") << pair(1, ArgList());
        QTest::newRow("value two entries") << pair(1, twoValues);
        // The first pair is valid, so this row shows that pairs read before the failure do not
        // reach the target map.
        QTest::newRow("bad after good") << pair(1, boolValue(true)) + pair(2, ArgList());
    }

    void malformed()
    {
        QFETCH(QByteArray, bytes);

        ArgMap map = sampleMap();
        QVERIFY(!ArgMap::fromByteArray(bytes, &map));
        QCOMPARE(map.toByteArray(), sampleMap().toByteArray());
    }

    void keysAreWrittenInAscendingOrder()
    {
        ArgMap read;
        QVERIFY(ArgMap::fromByteArray(pair(3, boolValue(true)) + pair(1, boolValue(false)), &read));
        QCOMPARE(read.getBool(3, false), true);
        QCOMPARE(read.getBool(1, true), false);
        // The blob had key 3 before key 1; writing sorts them, so equal maps give equal bytes
        // whatever order they were filled in.
        QCOMPARE(read.toByteArray(), pair(1, boolValue(false)) + pair(3, boolValue(true)));

        ArgMap map;
        map.setBool(1, true);
        map.setBool(0, true);
        // Keys sort as signed numbers, so -1 comes before 0 even though its bytes are FF FF.
        map.setBool(-1, true);
        QCOMPARE(map.toByteArray(),
                 pair(-1, boolValue(true)) + pair(0, boolValue(true)) + pair(1, boolValue(true)));
    }

    void lastPairOfAKeyWins()
    {
        ArgMap read;
        QVERIFY(ArgMap::fromByteArray(pair(2, boolValue(true)) + pair(2, boolValue(false)), &read));
        QCOMPARE(read.getBool(2, true), false);
        QCOMPARE(read.toByteArray(), pair(2, boolValue(false)));

        // Also apart and out of order.
        QVERIFY(ArgMap::fromByteArray(pair(2, boolValue(true)) + pair(1, boolValue(true)) +
                                          pair(2, boolValue(false)),
                                      &read));
        // The later value for key 2 replaces the first even with key 1 in between, and the key is
        // written once.
        QCOMPARE(read.toByteArray(), pair(1, boolValue(true)) + pair(2, boolValue(false)));
    }

    void anyEntryTypeIsKept()
    {
        // A nested list counts as the one entry of its value: the 7 bytes 16 02 00 00 00 01 01
        // must come back unchanged.
        ArgList nested;
        nested.appendArgList(boolValue(true));
        const QByteArray blob = pair(4, nested);
        ArgMap read;
        QVERIFY(ArgMap::fromByteArray(blob, &read));
        QCOMPARE(read.toByteArray(), blob);
    }

    void setterReplacesAnyType()
    {
        ArgMap map;
        map.setInt64List(1, {1, 2, 3});
        map.setString(1, "text");
        QCOMPARE(map.getString(1, {}), "text");
        // The string took the place of the list under key 1, so reading the old type gives the
        // default.
        QCOMPARE(map.getInt64List(1, {9}), QList<qint64>{9});
    }

    void copiesAreIndependent()
    {
        ArgMap source;
        source.setInt32(1, 1);
        const ArgMap copy = source;
        source.setInt32(1, 2);
        source.setInt32(2, 2);
        QCOMPARE(copy.getInt32(1, 0), 1);
        // Key 2 was added to the source after the copy was made, so the copy returns the default
        // 0.
        QCOMPARE(copy.getInt32(2, 0), 0);
        QCOMPARE(source.getInt32(1, 0), 2);
    }
};

// The moc output is included at the end because the Q_OBJECT class above has no header of its own.
QTEST_GUILESS_MAIN(TestArgMap)
#include "tst_arg_map.moc"
