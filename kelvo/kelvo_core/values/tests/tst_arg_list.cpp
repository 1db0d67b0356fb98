/*
 * Checks the binary list format of ArgList from both directions: hand-written bytes are parsed,
 * read and printed, and lists built with the appenders must give the same bytes. The helpers above
 * the class build raw entries, deeply nested input and a three-entry sample, so expected bytes do
 * not depend on the code under test where that matters. The entry and malformed tests run once per
 * row of their data functions. The remaining tests cover the nesting bound, out-of-range indexes,
 * and the sharing of one buffer between a list and the nested lists read from it, which must end
 * as soon as one of them changes.
 */
#include "allocation_meter.h"
#include "hex_bytes.h"
#include "log_capture.h"
#include "values/arg_list.h"

#include <QtEndian>
#include <QtTest>

using test_support::hexBytes;
using Type = ArgList::Type;

namespace {

// One list entry: tag, count, then the elements little-endian.
template <typename T> QByteArray listEntry(Type type, const QList<T> &values)
{
    // The 5 is one tag byte plus a four-byte count, so ten Int32 values give 5 + 10 * 4 = 45
    // bytes.
    QByteArray bytes(5 + values.size() * qsizetype(sizeof(T)), '\0');
    bytes[0] = char(type);
    qToLittleEndian<qint32>(qint32(values.size()), bytes.data() + 1);
    qToLittleEndian<T>(values.constData(), values.size(), bytes.data() + 5);
    return bytes;
}

// For input that a test takes as valid. QVERIFY returns from its function without a value, so it
// cannot be used here; qFatal ends the whole run instead of letting a test go on with an empty
// list.
ArgList parsed(const QByteArray &bytes)
{
    ArgList list;
    if (!ArgList::fromByteArray(bytes, &list))
        qFatal("test bytes do not parse");
    return list;
}

// A list nested `levels` deep: every level holds Int32 (its level), the next level and the
// String "s"; the innermost level holds only `innermost`.
QByteArray deepList(int levels, const QByteArray &innermost)
{
    // Ten bytes stand before each nested level: Int32 with a value to patch at offset 1, then an
    // ArgList header with a length to patch at offset 6. Six bytes close the level after its
    // nested content.
    const QByteArray before = hexBytes("06 00 00 00 00 16 00 00 00 00");
    const QByteArray after = hexBytes("1A 01 00 00 00 73");
    QByteArray bytes(levels * (before.size() + after.size()) + innermost.size(), Qt::Uninitialized);
    qint64 length = innermost.size();
    // Works from the innermost level outwards, because a header needs the byte length of all that
    // it encloses. With two levels around a 2-byte innermost, level 1 writes length 2, level 0
    // writes 2 + 16 = 18, and the total is 2 * 16 + 2 = 34 bytes.
    for (int level = levels - 1; level >= 0; --level) {
        char *p = bytes.data() + level * before.size();
        memcpy(p, before.constData(), size_t(before.size()));
        qToLittleEndian<qint32>(level, p + 1);
        qToLittleEndian<qint32>(qint32(length), p + 6);
        // The closing String starts where the nested content ends. In the two-level example that
        // is 10 + 10 + 2 = 22 for level 1 and 0 + 10 + 18 = 28 for level 0.
        const qint64 end = level * before.size() + before.size() + length;
        memcpy(bytes.data() + end, after.constData(), size_t(after.size()));
        length += before.size() + after.size();
    }
    // The headers of all levels lie in a row at the front, so the innermost content starts right
    // after the last of them.
    memcpy(bytes.data() + levels * before.size(), innermost.constData(), size_t(innermost.size()));
    return bytes;
}

// Encodes to 14 bytes: 5 for the Int32, 7 for the String and 2 for the Bool. Several tests rely on
// this order, on the count of 3 and on the length 14 (0x0E), so a change here reaches far.
ArgList sampleList()
{
    ArgList list;
    list.appendInt32(7);
    list.appendString("ab");
    list.appendBool(true);
    return list;
}

// Runs every getter on the entry and returns what the successful ones read; a getter that
// fails but changes its output is reported too.
QVariantList readWithEveryGetter(const ArgList &list, qint64 index)
{
    QVariantList values;
    // The sentinel also fixes the type of the output variable, so its type must match the getter's
    // parameter exactly; that is why the integers are wrapped, as in qint8(99). A value that
    // differs after a failed read adds an extra text to the result, which then no longer equals
    // the expected list.
    auto tryGet = [&](auto getter, auto sentinel) {
        auto value = sentinel;
        if ((list.*getter)(index, &value))
            values.append(QVariant::fromValue(value));
        else if (!(value == sentinel))
            values.append(QStringLiteral("changed on failure"));
    };
    tryGet(&ArgList::getBool, false);
    tryGet(&ArgList::getInt8, qint8(99));
    tryGet(&ArgList::getInt16, qint16(99));
    tryGet(&ArgList::getUInt16, quint16(99));
    tryGet(&ArgList::getInt32, qint32(99));
    tryGet(&ArgList::getUInt32, quint32(99));
    tryGet(&ArgList::getInt64, qint64(99));
    tryGet(&ArgList::getDouble, 99.0);
    tryGet(&ArgList::getInt16List, QList<qint16>{99});
    tryGet(&ArgList::getInt32List, QList<qint32>{99});
    tryGet(&ArgList::getUInt32List, QList<quint32>{99});
    tryGet(&ArgList::getInt64List, QList<qint64>{99});
    tryGet(&ArgList::getUInt64List, QList<quint64>{99});
    tryGet(&ArgList::getFloatList, QList<float>{99});
    tryGet(&ArgList::getDoubleList, QList<double>{99});
    tryGet(&ArgList::getByteArray, QByteArray("sentinel"));
    tryGet(&ArgList::getString, QStringLiteral("sentinel"));
    tryGet(&ArgList::getStringList, QStringList{"sentinel"});
    tryGet(&ArgList::getSize, QSize(99, 99));
    // Nested lists are compared through their bytes, so the expected value in the data table is a
    // QByteArray as well. The sentinel here is a list with one Bool.
    ArgList nested;
    nested.appendBool(false);
    const QByteArray sentinel = nested.toByteArray();
    if (list.getArgList(index, &nested))
        values.append(QVariant::fromValue(nested.toByteArray()));
    else if (nested.toByteArray() != sentinel)
        values.append(QStringLiteral("changed on failure"));
    return values;
}

} // namespace

// Qt Test runs the private slots as separate tests. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestArgList : public QObject
{
    Q_OBJECT

private slots:
    void workedExample()
    {
        // Reads as 06 with the Int32 7, then 1A with byte length 2 and "ab", then 01 with the Bool
        // byte 01.
        const QByteArray bytes = hexBytes("06 07 00 00 00 1A 02 00 00 00 61 62 01 01");
        const ArgList built = sampleList();
        QCOMPARE(built.toByteArray(), bytes);
        QCOMPARE(built.toString(), "ArgList[Int32:7, String[ab], Bool:true]");

        const ArgList list = parsed(bytes);
        QCOMPARE(list.count(), 3);
        // Removing entry i drops exactly the bytes between offsets 0, 5, 12 and the end.
        const QList<qint64> offsets{0, 5, 12, 14};
        // Each round starts from a fresh copy, so the offsets of the full list stay valid. For i =
        // 1 the bytes 5 to 11 go, which is the whole String entry.
        for (qint64 i = 0; i < 3; ++i) {
            ArgList copy = list;
            QVERIFY(copy.removeAt(i));
            QByteArray expected = bytes;
            expected.remove(offsets[i], offsets[i + 1] - offsets[i]);
            QCOMPARE(copy.toByteArray(), expected);
            QCOMPARE(copy.count(), 2);
        }
        // The removals worked on copies that may share bytes with this list, so it must still have
        // its three entries.
        QCOMPARE(list.count(), 3);
    }

    // No bytes at all are a valid list. The target starts with three entries to show that a
    // successful parse replaces the old content instead of adding to it.
    void emptyList()
    {
        ArgList list = sampleList();
        QVERIFY(ArgList::fromByteArray(QByteArray(), &list));
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.toByteArray(), QByteArray());
        QCOMPARE(list.toString(), "ArgList[]");
        QCOMPARE(ArgList().toByteArray(), QByteArray());
    }

    // Each accepted tag: the bytes parse as one entry, keep their form, print as given, and
    // exactly the getter of the tag (if any) reads the value. Where an appender exists, it
    // writes the same bytes.
    void entries_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("appended");

        // Runs the appender on an empty list and stores the resulting bytes in the row. An invalid
        // QVariant as value states that no getter may succeed on this tag.
        auto add = [](const char *name, const QByteArray &bytes, const char *text,
                      const QVariant &value, auto append) {
            ArgList list;
            append(list);
            QTest::newRow(name) << bytes << QString::fromUtf8(text) << value << list.toByteArray();
        };
        // Leaves the list empty, so the "appended" column is empty and entries() skips that
        // comparison.
        auto none = [](ArgList &) {};
        using L = ArgList &;

        add("Bool true", hexBytes("01 01"), "Bool:true", true, [](L l) { l.appendBool(true); });
        add("Bool false", hexBytes("01 00"), "Bool:false", false, [](L l) { l.appendBool(false); });
        // A Bool byte other than 0 and 1 reads as true but is written back unchanged as 05.
        // appendBool(true) writes 01, so this row can have no appender.
        add("Bool 05", hexBytes("01 05"), "Bool:true", true, none);
        add("Int8", hexBytes("02 FB"), "Int8:-5", QVariant::fromValue(qint8(-5)),
            [](L l) { l.appendInt8(-5); });
        // The same byte FB as in the Int8 row, here read unsigned as 256 - 5 = 251.
        add("UInt8", hexBytes("03 FB"), "UInt8:251", QVariant(), none);
        add("Int16", hexBytes("04 18 FC"), "Int16:-1000", QVariant::fromValue(qint16(-1000)),
            [](L l) { l.appendInt16(-1000); });
        add("UInt16", hexBytes("05 E8 FD"), "UInt16:65000", QVariant::fromValue(quint16(65000)),
            [](L l) { l.appendUInt16(65000); });
        add("Int32", hexBytes("06 FE FF FF FF"), "Int32:-2", QVariant::fromValue(qint32(-2)),
            [](L l) { l.appendInt32(-2); });
        add("UInt32", hexBytes("07 FE FF FF FF"), "UInt32:4294967294",
            QVariant::fromValue(quint32(4294967294u)), [](L l) { l.appendUInt32(4294967294u); });
        add("Int64", hexBytes("08 00 E6 8E E7 FD FF FF FF"), "Int64:-9000000000",
            QVariant::fromValue(qint64(-9000000000)), [](L l) { l.appendInt64(-9000000000); });
        add("UInt64", hexBytes("09 FF FF FF FF FF FF FF FF"), "UInt64:18446744073709551615",
            QVariant(), none);
        add("Float", hexBytes("0A 00 00 C0 3F"), "Float:1.5", QVariant(), none);
        add("Double", hexBytes("0B 9A 99 99 99 99 99 B9 3F"), "Double:0.1", 0.1,
            [](L l) { l.appendDouble(0.1); });
        // The text is cut to six significant digits, while the getter must still return the exact
        // 1234567.
        add("Double 6 digits", hexBytes("0B 00 00 00 00 87 D6 32 41"), "Double:1.23457e+06",
            1234567.0, [](L l) { l.appendDouble(1234567.0); });
        add("Int8List", hexBytes("0C 03 00 00 00 FF 02 FD"), "Int8List(3)[-1, 2, -3]", QVariant(),
            none);
        add("UInt8List", hexBytes("0D 02 00 00 00 FF 02"), "UInt8List(2)[255, 2]", QVariant(),
            none);
        add("Int16List", hexBytes("0E 03 00 00 00 01 00 FE FF 03 00"), "Int16List(3)[1, -2, 3]",
            QVariant::fromValue(QList<qint16>{1, -2, 3}), [](L l) {
                l.appendInt16List({1, -2, 3});
            });
        add("Int16List empty", hexBytes("0E 00 00 00 00"), "Int16List(0)[]",
            QVariant::fromValue(QList<qint16>{}), [](L l) { l.appendInt16List({}); });
        add("UInt16List", hexBytes("0F 01 00 00 00 FF FF"), "UInt16List(1)[65535]", QVariant(),
            none);
        const QList<qint32> oneToTen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Lists longer than seven elements print their first and last three around two dots. The
        // number in parentheses is the full count.
        add("Int32List", listEntry(Type::Int32List, oneToTen), "Int32List(10)[1, 2, 3 .. 8, 9, 10]",
            QVariant::fromValue(oneToTen), none);
        add("UInt32List", hexBytes("11 01 00 00 00 FF FF FF FF"), "UInt32List(1)[4294967295]",
            QVariant::fromValue(QList<quint32>{4294967295u}), none);
        const QList<qint64> oneToEight{1, 2, 3, 4, 5, 6, 7, 8};
        add("Int64List 8", listEntry(Type::Int64List, oneToEight),
            "Int64List(8)[1, 2, 3 .. 6, 7, 8]", QVariant::fromValue(oneToEight),
            [oneToEight](L l) { l.appendInt64List(oneToEight); });
        // Seven elements are still printed whole; together with the eight-element row above, this
        // pins the boundary of the shortened form.
        const QList<qint64> seven{-3, -2, -1, 0, 1, 2, 3};
        add("Int64List 7", listEntry(Type::Int64List, seven),
            "Int64List(7)[-3, -2, -1, 0, 1, 2, 3]", QVariant::fromValue(seven),
            [seven](L l) { l.appendInt64List(seven); });
        add("UInt64List", hexBytes("13 01 00 00 00 FF FF FF FF FF FF FF FF"),
            "UInt64List(1)[18446744073709551615]",
            QVariant::fromValue(QList<quint64>{18446744073709551615ull}), none);
        add("FloatList", hexBytes("14 02 00 00 00 00 00 00 3F F9 02 15 50"),
            "FloatList(2)[0.5, 1e+10]", QVariant::fromValue(QList<float>{0.5f, 1e10f}), none);
        add("DoubleList", hexBytes("15 01 00 00 00 F1 D4 C8 53 FB 21 09 40"),
            "DoubleList(1)[3.14159]", QVariant::fromValue(QList<double>{3.14159265}), none);
        // The number after the tag 16 is a length in bytes, not a count of entries: 7 covers the
        // 5-byte Int32 and the 2-byte Bool.
        add("ArgList", hexBytes("16 07 00 00 00 06 07 00 00 00 01 01"),
            "ArgList[Int32:7, Bool:true]", QVariant::fromValue(hexBytes("06 07 00 00 00 01 01")),
            [](L l) {
                ArgList nested;
                nested.appendInt32(7);
                nested.appendBool(true);
                l.appendArgList(nested);
            });
        add("ArgList empty", hexBytes("16 00 00 00 00"), "ArgList[]",
            QVariant::fromValue(QByteArray()), [](L l) { l.appendArgList(ArgList()); });
        // The text shows the bytes as signed numbers, so FF prints as -1.
        add("ByteArray", hexBytes("18 03 00 00 00 01 FF 7F"), "ByteArray(3)[1, -1, 127]",
            QVariant::fromValue(hexBytes("01 FF 7F")),
            [](L l) { l.appendByteArray(hexBytes("01 FF 7F")); });
        add("ByteArray 8", hexBytes("18 08 00 00 00 00 01 02 03 04 05 06 07"),
            "ByteArray(8)[0, 1, 2 .. 5, 6, 7]",
            QVariant::fromValue(hexBytes("00 01 02 03 04 05 06 07")),
            [](L l) { l.appendByteArray(hexBytes("00 01 02 03 04 05 06 07")); });
        add("ByteArray empty", hexBytes("18 00 00 00 00"), "ByteArray(0)[]",
            QVariant::fromValue(QByteArray()), [](L l) { l.appendByteArray(QByteArray()); });
        // The length counts UTF-8 bytes, not characters: the single letter takes two bytes, C3 A4.
        add("String", hexBytes("1A 02 00 00 00 C3 A4"), "String[ä]",
            QVariant::fromValue(QStringLiteral("ä")), [](L l) { l.appendString("ä"); });
        add("String empty", hexBytes("1A 00 00 00 00"), "String[]", QVariant::fromValue(QString()),
            [](L l) { l.appendString(QString()); });
        // The first number counts strings, and each string then carries its own byte length: 1 for
        // "a" and 2 for the second one.
        add("StringList", hexBytes("1B 02 00 00 00 01 00 00 00 61 02 00 00 00 C3 9F"),
            "StringList[a, ß]", QVariant::fromValue(QStringList{"a", "ß"}), [](L l) {
                l.appendStringList({"a", "ß"});
            });
        add("StringList empty", hexBytes("1B 00 00 00 00"), "StringList[]",
            QVariant::fromValue(QStringList()), [](L l) { l.appendStringList({}); });
        // A negative StringList count is accepted as an empty list and its bytes are kept as they
        // came. The other list types refuse a negative count, as the malformed rows show for
        // Int32List.
        add("StringList negative count", hexBytes("1B FF FF FF FF"), "StringList[]",
            QVariant::fromValue(QStringList()), none);
        add("Point", hexBytes("1C 01 00 00 00 FE FF FF FF"), "Point[1, -2]", QVariant(), none);
        add("Size", hexBytes("1E 80 02 00 00 E0 01 00 00"), "Size[640, 480]",
            QVariant::fromValue(QSize(640, 480)), [](L l) { l.appendSize(QSize(640, 480)); });
        // The four numbers are x, y, width and height; the text joins the last two with an "x".
        add("Rect", hexBytes("22 01 00 00 00 FE FF FF FF 03 00 00 00 04 00 00 00"),
            "Rect[1, -2, 3x4]", QVariant(), none);
    }

    void entries()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, appended);

        ArgList list;
        QVERIFY(ArgList::fromByteArray(bytes, &list));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.toByteArray(), bytes);
        QCOMPARE(list.toString(), "ArgList[" + text + "]");
        if (!appended.isEmpty())
            QCOMPARE(appended, bytes);

        // Comparing the whole result list also proves that no getter of another type accepts the
        // entry, for example that an Int8 cannot be read as an Int32.
        const QVariantList read = readWithEveryGetter(list, 0);
        QCOMPARE(read, value.isValid() ? QVariantList{value} : QVariantList{});
        // Indexes just outside the single entry must fail in all getters and leave their outputs
        // alone.
        QCOMPARE(readWithEveryGetter(list, -1), QVariantList{});
        QCOMPARE(readWithEveryGetter(list, 1), QVariantList{});

        // The entry also parses and reads between other entries.
        const QByteArray framed = hexBytes("01 01") + bytes + hexBytes("02 05");
        // A Bool goes before the entry and an Int8 after it. The trailing Int8 is found at index 2
        // only if the parser computed the size of the middle entry correctly.
        QVERIFY(ArgList::fromByteArray(framed, &list));
        QCOMPARE(list.count(), 3);
        QCOMPARE(readWithEveryGetter(list, 1), read);
        qint8 last = 0;
        QVERIFY(list.getInt8(2, &last));
        QCOMPARE(last, 5);
    }

    // Each row breaks one rule of the format. Most lengths and counts are given as raw bytes,
    // because the appenders would not write such values.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("Bool without value") << hexBytes("01");
        QTest::newRow("Int32 short") << hexBytes("06 07 00 00");
        // Holds 15 of the 16 value bytes, so the check has to cover the last byte too.
        QTest::newRow("Rect short") << hexBytes("22 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00");
        QTest::newRow("length field short") << hexBytes("18 02 00 00");
        QTest::newRow("ByteArray past end") << hexBytes("18 05 00 00 00 61");
        QTest::newRow("ByteArray negative") << hexBytes("18 FF FF FF FF");
        // The length is -2 although a byte follows, so a check for enough remaining bytes alone
        // would let it pass.
        QTest::newRow("String negative") << hexBytes("1A FE FF FF FF 61");
        QTest::newRow("String huge") << hexBytes("1A FF FF FF 7F 61");
        QTest::newRow("Int32List negative") << hexBytes("10 FF FF FF FF");
        // The count 2147483647 times 8 bytes needs 64-bit arithmetic. In 32 bits the product wraps
        // to -8 and would look as if it fitted.
        QTest::newRow("UInt64List huge") << hexBytes("13 FF FF FF 7F 01 02 03 04 05 06 07 08");
        // Two Int16 values need four bytes and three are there, so the byte size must be compared
        // and not a rounded element count.
        QTest::newRow("Int16List odd bytes") << hexBytes("0E 02 00 00 00 01 00 02");
        QTest::newRow("StringList missing string") << hexBytes("1B 02 00 00 00 01 00 00 00 61");
        QTest::newRow("StringList negative length") << hexBytes("1B 01 00 00 00 FF FF FF FF");
        // Adding a 32-bit position to the length 2147483647 would overflow; the length has to be
        // compared with the bytes that remain.
        QTest::newRow("StringList length near int32 max")
            << hexBytes("1B 01 00 00 00 FF FF FF 7F 00");
        QTest::newRow("StringList string past end") << hexBytes("1B 01 00 00 00 05 00 00 00 61");
        QTest::newRow("StringList length short") << hexBytes("1B 01 00 00 00 05 00");
        // The zeros form one empty string, so the first step succeeds and the parse must stop when
        // the bytes run out, without reserving space for the claimed count.
        QTest::newRow("StringList huge count") << hexBytes("1B FF FF FF 7F 00 00 00 00");
        QTest::newRow("nested negative") << hexBytes("16 FF FF FF FF");
        QTest::newRow("nested past end") << hexBytes("16 09 00 00 00 01 01");
        QTest::newRow("nested bad tag") << hexBytes("16 02 00 00 00 17 00");
        // The nested list is one byte long and holds just a Bool tag. The byte after it belongs to
        // the outer list, where 01 01 is a valid Bool, so the nested parse must not reach past its
        // own length.
        QTest::newRow("nested truncated entry") << hexBytes("16 01 00 00 00 01 01 01");
        // The tag 00 sits two lists down, so the whole tree has to be checked when the outer list
        // is parsed, not when a nested list is read.
        QTest::newRow("nested deep bad tag") << hexBytes("16 07 00 00 00 16 02 00 00 00 00 00");
        QTest::newRow("garbage after entry") << hexBytes("06 07 00 00 00 06");
        // Tags that the parser refuses. 23 is among them although typeFromTag() knows it as RectF:
        // having a name does not make a type parseable. Each tag is tried at the start and after a
        // valid Bool.
        for (const char tag : {'\x00', '\x17', '\x19', '\x1D', '\x1F', '\x20', '\x21', '\x23',
                               '\x24', '\x7F', '\x80', '\xFF'}) {
            const QByteArray entry = QByteArray(1, tag) + hexBytes("00 00 00 00 00 00 00 00");
            // The cast to quint8 keeps tags from 80 up positive where char is signed, so the row
            // names read "80" and "ff".
            const QByteArray name = QByteArray::number(quint8(tag), 16);
            QTest::newRow(("tag " + name + " first").constData()) << entry;
            QTest::newRow(("tag " + name + " later").constData()) << hexBytes("01 01") + entry;
        }
    }

    // A failed parse must leave the target exactly as it was. The target is filled beforehand, so
    // a partial result or a cleared list would show.
    void malformed()
    {
        QFETCH(QByteArray, bytes);

        ArgList list = sampleList();
        QVERIFY(!ArgList::fromByteArray(bytes, &list));
        QCOMPARE(list.toByteArray(), sampleList().toByteArray());
        QCOMPARE(list.count(), 3);
    }

    void nestingDepthIsLimited()
    {
        // Up to 64 levels below the top list are accepted and 65 are refused. The smaller depths
        // are run as well, so a bound that is off by one in either direction fails here.
        for (int level = 1; level <= 65; ++level) {
            ArgList target;
            QCOMPARE(ArgList::fromByteArray(deepList(level, hexBytes("01 01")), &target),
                     level <= ArgList::maxNestingDepth);
        }
    }

    // What appending builds, parsing reads: an append that would nest deeper is refused.
    void appendKeepsWithinTheNestingBound()
    {
        test_support::LogCapture capture;
        ArgList list;
        list.appendBool(true);
        // Wraps the list 64 times. The Int8 comes first in each level, so the nested list is at
        // index 1 and the depth has to be found behind another entry.
        for (int level = 1; level <= ArgList::maxNestingDepth; ++level) {
            ArgList outer;
            outer.appendInt8(1);
            outer.appendArgList(list);
            list = outer;
        }
        ArgList parsedBack;
        QVERIFY(ArgList::fromByteArray(list.toByteArray(), &parsedBack));
        QCOMPARE(capture.count(), 0);

        const QString refused = "Cannot append ArgList: nesting deeper than 64";
        // The deep entry is not the first one, in the list and in a view of its inner levels.
        ArgList target;
        target.appendString("kept");
        const QByteArray before = target.toByteArray();
        // The list already nests 64 deep, so one more level around it would make 65. The append
        // must change nothing and log one critical message.
        target.appendArgList(list);
        QCOMPARE(target.toByteArray(), before);
        QCOMPARE(target.count(), 1);
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList{refused});

        ArgList inner;
        // One level further in, the nesting is 63 deep, so the appends of this view reach exactly
        // 64 and are accepted.
        QVERIFY(list.getArgList(1, &inner));
        target.appendArgList(inner);
        QCOMPARE(target.count(), 2);
        // Appending the 64-deep list to itself is refused and its count stays 2, while the 63-deep
        // view may take itself as a third entry.
        list.appendArgList(list);
        QCOMPARE(list.count(), 2);
        inner.appendArgList(inner);
        QCOMPARE(inner.count(), 3);
        QVERIFY(ArgList::fromByteArray(inner.toByteArray(), &parsedBack));
        QVERIFY(ArgList::fromByteArray(target.toByteArray(), &parsedBack));
        // Two refusals in the whole test, one for the target and one for the list into itself. The
        // total count below shows that the accepted appends logged nothing.
        QCOMPARE(capture.texts(QtCriticalMsg), QStringList(2, refused));
        QCOMPARE(capture.count(), 2);
    }

    void nestedHeadersOnlyFailQuickly()
    {
        // 8 MiB of nested list headers whose lengths all fit.
        const qsizetype size = 8 * 1024 * 1024;
        QByteArray bytes(size, '\0');
        // Each header claims all bytes after it: the first has length 8388603, the next 8388598.
        // That makes 1677721 nested levels, so a parser that recursed without a bound would
        // exhaust the stack.
        for (qsizetype p = 0; p + 5 <= size; p += 5) {
            bytes[p] = char(Type::ArgList);
            qToLittleEndian<qint32>(qint32(size - p - 5), bytes.data() + p + 1);
        }
        ArgList list = sampleList();
        QVERIFY(!ArgList::fromByteArray(bytes, &list));
        QCOMPARE(list.count(), 3);
    }

    void getArgListParsesNested()
    {
        ArgList outer;
        outer.appendArgList(sampleList());
        ArgList nested;
        QVERIFY(outer.getArgList(0, &nested));
        QCOMPARE(nested.count(), 3);
        QString text;
        QVERIFY(nested.getString(1, &text));
        QCOMPARE(text, "ab");
        QCOMPARE(outer.toString(), "ArgList[ArgList[Int32:7, String[ab], Bool:true]]");
    }

    // A nested list is a view of its parent's bytes that stays valid on its own and detaches
    // when either side changes.
    void nestedListSharesItsParentsBytes()
    {
        const QByteArray inner = sampleList().toByteArray();
        // The length 0E is 14, the size of the sample. The Int8 entries on both sides show whether
        // a view keeps to its own part of the buffer.
        const QByteArray outerBytes =
            hexBytes("02 01") + hexBytes("16 0E 00 00 00") + inner + hexBytes("02 02");
        ArgList nested;
        ArgList again;
        {
            QByteArray bytes = outerBytes;
            // Gives the parsed list a buffer that outerBytes does not share. Otherwise outerBytes
            // would keep the memory alive after the block and hide a view that does not hold its
            // parent's bytes.
            bytes.detach();
            ArgList outer = parsed(bytes);
            QVERIFY(outer.getArgList(1, &nested));
            // Entry 0 is an Int8, so the read fails, and the list read just before must remain in
            // place.
            QVERIFY(!outer.getArgList(0, &nested));
            QVERIFY(outer.getArgList(1, &again));
            // Both lists are changed while they may still share one buffer; neither new entry may
            // appear in the other list or in the first view.
            again.appendInt8(9);
            outer.appendInt8(3);
            QCOMPARE(outer.toByteArray(), outerBytes + hexBytes("02 03"));
        }
        QCOMPARE(nested.count(), 3);
        QCOMPARE(nested.toByteArray(), inner);
        QCOMPARE(nested.toString(), "ArgList[Int32:7, String[ab], Bool:true]");
        QCOMPARE(readWithEveryGetter(nested, 1), QVariantList{QStringLiteral("ab")});
        QCOMPARE(again.toByteArray(), inner + hexBytes("02 09"));

        // Removing from a copy of a view drops the 5 bytes of the Int32 and leaves the view itself
        // unchanged.
        ArgList removed = nested;
        QVERIFY(removed.removeAt(0));
        QCOMPARE(removed.toByteArray(), inner.mid(5));
        QCOMPARE(nested.toByteArray(), inner);

        // A list read into itself, and a view of a built list whose buffer then moves.
        ArgList self = parsed(outerBytes);
        // Source and target are the same object, so the bytes must be held before the target is
        // overwritten.
        QVERIFY(self.getArgList(1, &self));
        QCOMPARE(self.toByteArray(), inner);
        ArgList built;
        built.appendArgList(sampleList());
        QVERIFY(built.getArgList(0, &nested));
        // The appends add 100 * 105 = 10500 bytes, which forces the buffer to grow. The view must
        // go on reading the old bytes.
        for (int i = 0; i < 100; ++i)
            built.appendByteArray(QByteArray(100, 'b'));
        QCOMPARE(nested.toByteArray(), inner);
        built.appendArgList(nested);
        // Index 101 follows the first list at 0 and the byte arrays at 1 to 100.
        QVERIFY(built.getArgList(101, &again));
        QCOMPARE(again.toByteArray(), inner);
    }

    // ByteArray entries holding list bytes, as map values are stored, read without a copy.
    void byteArrayEntryReadAsList()
    {
        const QByteArray inner = sampleList().toByteArray();
        ArgList view;
        {
            ArgList outer;
            outer.appendInt8(1);
            outer.appendByteArray(inner);
            // Bytes that are no valid list: tag 05 needs two value bytes and has one. Like the too
            // deeply nested entry after it, it is fine as a ByteArray, whose content is not
            // checked until it is read as a list.
            outer.appendByteArray(hexBytes("05 01"));
            outer.appendByteArray(deepList(ArgList::maxNestingDepth + 1, hexBytes("01 01")));
            outer = parsed(outer.toByteArray());
            QVERIFY(outer.getByteArrayAsArgList(1, &view));
            ArgList untouched = sampleList();
            // The four failures differ: an entry of another type, malformed bytes, nesting 65
            // deep, and an index past the end. None may touch the target.
            QVERIFY(!outer.getByteArrayAsArgList(0, &untouched));
            QVERIFY(!outer.getByteArrayAsArgList(2, &untouched));
            QVERIFY(!outer.getByteArrayAsArgList(3, &untouched));
            QVERIFY(!outer.getByteArrayAsArgList(4, &untouched));
            QCOMPARE(untouched.toByteArray(), inner);
        }
        // The outer list is gone here, so the view has to keep the bytes alive by itself.
        QCOMPARE(view.count(), 3);
        QCOMPARE(view.toByteArray(), inner);
        view.appendInt8(9);
        QCOMPARE(view.toByteArray(), inner + hexBytes("02 09"));
    }

    // Holding every level of a 64-level list of 64 MiB costs next to nothing beyond the input.
    void walkingDeepNestingCopiesNothing()
    {
        constexpr qint64 payloadSize = 64 * 1024 * 1024;
        QByteArray payload = hexBytes("18 00 00 00 00");
        qToLittleEndian<qint32>(qint32(payloadSize), payload.data() + 1);
        payload.append(QByteArray(payloadSize, 'p'));
        const int levels = ArgList::maxNestingDepth;
        // Created after the payload but before the list bytes, so the limit at the end has to
        // allow for one full buffer.
        test_support::AllocationMeter meter;
        const QByteArray bytes = deepList(levels, payload);
        // One list per level plus the innermost. The size is fixed up front because the loop holds
        // a reference to one element while it fills the next.
        std::vector<ArgList> lists(size_t(levels) + 1);
        QVERIFY(ArgList::fromByteArray(bytes, &lists[0]));
        for (int level = 0; level < levels; ++level) {
            const ArgList &list = lists[size_t(level)];
            QCOMPARE(list.count(), 3);
            qint32 number = -1;
            QVERIFY(list.getInt32(0, &number));
            QCOMPARE(number, level);
            QVERIFY(list.getArgList(1, &lists[size_t(level) + 1]));
        }
        QCOMPARE(lists.back().count(), 1);
        // Copying even one level would add about 64 MiB, far above the 1 MiB of slack. Without a
        // meter the reads above are still checked.
        if (test_support::AllocationMeter::isAvailable())
            QVERIFY2(meter.peakBytes() < bytes.size() + 1024 * 1024,
                     qPrintable(QString::number(meter.peakBytes())));
    }

    void copiesAreIndependent()
    {
        ArgList list = sampleList();
        ArgList copy = list;
        copy.appendInt8(1);
        list.appendInt16(2);
        QCOMPARE(copy.toByteArray(), sampleList().toByteArray() + hexBytes("02 01"));
        QCOMPARE(list.toByteArray(), sampleList().toByteArray() + hexBytes("04 02 00"));

        // Appending a list to itself a few times moves its buffer.
        list.appendByteArray(QByteArray(4000, 'x'));
        // Indexes start at 5 because the list now has five entries. Each round doubles the list
        // and adds a 5-byte header, from 4022 to 8049 and finally 128859 bytes, so the source
        // bytes can move while they are being appended.
        for (qint64 index = 5; index < 10; ++index) {
            QByteArray before = list.toByteArray();
            // The expected bytes get a buffer of their own; sharing the list's buffer would force
            // the append to detach and hide the case where it reads from the buffer it is growing.
            before.detach();
            list.appendArgList(list);
            ArgList nested;
            QVERIFY(list.getArgList(index, &nested));
            QCOMPARE(nested.toByteArray(), before);
        }
        QCOMPARE(list.count(), 10);
    }

    void removeAt()
    {
        ArgList list = sampleList();
        QVERIFY(!list.removeAt(-1));
        QVERIFY(!list.removeAt(3));
        QCOMPARE(list.count(), 3);

        // Taking out the middle entry must also move the later index: the Bool is then read at 1,
        // and a new entry lands at 2.
        QVERIFY(list.removeAt(1));
        ArgList expected;
        expected.appendInt32(7);
        expected.appendBool(true);
        QCOMPARE(list.toByteArray(), expected.toByteArray());
        bool flag = false;
        QVERIFY(list.getBool(1, &flag));
        QVERIFY(flag);
        list.appendInt8(3);
        qint8 small = 0;
        QVERIFY(list.getInt8(2, &small));
        QCOMPARE(small, 3);

        QVERIFY(list.removeLast());
        QVERIFY(list.removeLast());
        QVERIFY(list.removeLast());
        // The three entries are gone, so one more removal reports failure on the empty list.
        QVERIFY(!list.removeLast());
        QCOMPARE(list.toByteArray(), QByteArray());

        // After the first entry goes, the second is read at index 0, in a view as in a list of
        // its own, and appends follow the rest.
        for (const bool isView : {false, true}) {
            ArgList outer;
            outer.appendArgList(sampleList());
            ArgList first = sampleList();
            // The list starts as one with its own bytes; in the second round the getter replaces
            // it with a view of the same content.
            if (isView)
                QVERIFY(outer.getArgList(0, &first));
            QVERIFY(first.removeAt(0));
            QCOMPARE(first.count(), 2);
            QString text;
            QVERIFY(first.getString(0, &text));
            QCOMPARE(text, QStringLiteral("ab"));
            first.appendInt8(4);
            QVERIFY(first.getBool(1, &flag));
            QVERIFY(first.getInt8(2, &small));
            QCOMPARE(small, 4);
            // Removes the String and then the Bool, which leaves the appended Int8 at index 0 with
            // nothing of the removed entries in the bytes.
            QVERIFY(first.removeAt(0));
            QVERIFY(first.removeAt(0));
            QVERIFY(first.getInt8(0, &small));
            QCOMPARE(first.toByteArray(), hexBytes("02 04"));
        }
    }

    void typeNames()
    {
        QCOMPARE(ArgList::typeName(Type::Invalid), "Invalid");
        QCOMPARE(ArgList::typeName(Type::ByteArrayList), "ByteArrayList");
        QCOMPARE(ArgList::typeName(Type::RectF), "RectF");
        // Values without a name print as decimal numbers; 36 is the first one after RectF, which
        // is 0x23 or 35.
        QCOMPARE(ArgList::typeName(Type(36)), "36");
        QCOMPARE(ArgList::typeName(Type(200)), "200");
        QCOMPARE(ArgList::typeFromTag('\x01'), Type::Bool);
        QCOMPARE(ArgList::typeFromTag('\x23'), Type::RectF);
        QCOMPARE(ArgList::typeFromTag('\x24'), Type::Invalid);
        // As a signed char this tag is -128, so a check against the upper end alone would not
        // catch it.
        QCOMPARE(ArgList::typeFromTag('\x80'), Type::Invalid);
    }
};

// Runs the tests with a core application, without a GUI. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestArgList)
#include "tst_arg_list.moc"
