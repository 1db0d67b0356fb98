#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

// An ordered list of typed values whose byte form is the concatenation of its entries:
// one tag byte, then little-endian value bytes (int32 lengths and counts, UTF-8 texts).
class ArgList
{
public:
    // The tag byte of an entry.
    enum class Type : quint8 {
        Invalid = 0,
        Bool = 1,
        Int8 = 2,
        UInt8 = 3,
        Int16 = 4,
        UInt16 = 5,
        Int32 = 6,
        UInt32 = 7,
        Int64 = 8,
        UInt64 = 9,
        Float = 10,
        Double = 11,
        Int8List = 12,
        UInt8List = 13,
        Int16List = 14,
        UInt16List = 15,
        Int32List = 16,
        UInt32List = 17,
        Int64List = 18,
        UInt64List = 19,
        FloatList = 20,
        DoubleList = 21,
        ArgList = 22,
        BitArray = 23,
        ByteArray = 24,
        ByteArrayList = 25,
        String = 26,
        StringList = 27,
        Point = 28,
        PointF = 29,
        Size = 30,
        SizeF = 31,
        Line = 32,
        LineF = 33,
        Rect = 34,
        RectF = 35,
    };

    // Deepest nesting that parsing accepts and appending builds; the outer list is level 0.
    static constexpr int maxNestingDepth = 64;

    ArgList() = default;

    qint64 count() const { return qint64(m_offsets.size()); }
    // The byte form: the entries as stored, nothing re-encoded.
    QByteArray toByteArray() const;
    // Replaces *argList when the bytes are a valid list; false leaves it untouched.
    static bool fromByteArray(const QByteArray &bytes, ArgList *argList);

    void appendBool(bool value);
    void appendInt8(qint8 value);
    void appendInt16(qint16 value);
    void appendUInt16(quint16 value);
    void appendInt32(qint32 value);
    void appendUInt32(quint32 value);
    void appendInt64(qint64 value);
    void appendDouble(double value);
    void appendInt16List(const QList<qint16> &value);
    void appendInt64List(const QList<qint64> &value);
    // Refused with a critical log line, the list unchanged, when the result would be nested
    // deeper than maxNestingDepth.
    void appendArgList(const ArgList &value);
    void appendByteArray(const QByteArray &value);
    // A ByteArray entry holding the list's byte form, without building that first.
    void appendByteArrayOf(const ArgList &value);
    void appendString(const QString &value);
    void appendStringList(const QStringList &value);
    void appendSize(const QSize &value);

    // Each succeeds only for an index in range whose entry has exactly the getter's type;
    // otherwise it returns false and leaves *value untouched.
    bool getBool(qint64 index, bool *value) const;
    bool getInt8(qint64 index, qint8 *value) const;
    bool getInt16(qint64 index, qint16 *value) const;
    bool getUInt16(qint64 index, quint16 *value) const;
    bool getInt32(qint64 index, qint32 *value) const;
    bool getUInt32(qint64 index, quint32 *value) const;
    bool getInt64(qint64 index, qint64 *value) const;
    bool getDouble(qint64 index, double *value) const;
    bool getInt16List(qint64 index, QList<qint16> *value) const;
    bool getInt32List(qint64 index, QList<qint32> *value) const;
    bool getUInt32List(qint64 index, QList<quint32> *value) const;
    bool getInt64List(qint64 index, QList<qint64> *value) const;
    bool getUInt64List(qint64 index, QList<quint64> *value) const;
    bool getFloatList(qint64 index, QList<float> *value) const;
    bool getDoubleList(qint64 index, QList<double> *value) const;
    // The nested list shares this list's bytes; nothing is copied until either side changes.
    bool getArgList(qint64 index, ArgList *value) const;
    bool getByteArray(qint64 index, QByteArray *value) const;
    // The bytes of a ByteArray entry read as a list that shares this list's bytes; false when
    // they are no valid list.
    bool getByteArrayAsArgList(qint64 index, ArgList *value) const;
    bool getString(qint64 index, QString *value) const;
    bool getStringList(qint64 index, QStringList *value) const;
    bool getSize(qint64 index, QSize *value) const;

    bool removeAt(qint64 index);
    bool removeLast();

    QString toString() const;

    static QString typeName(Type type);
    // Tags 1..35 map to their type; every other byte to Invalid.
    static Type typeFromTag(char tag);

private:
    // Start of the value bytes of entry index when it exists and has the type, else null.
    const char *valueOf(qint64 index, Type type) const;
    // Makes *value a view of the list whose byte count and bytes start at p (null: false);
    // nesting below depth is checked.
    bool readView(const char *p, int depth, ArgList *value) const;
    template <typename T> bool getFixed(qint64 index, Type type, T *value) const;
    template <typename T> bool getList(qint64 index, Type type, QList<T> *value) const;
    // Records the entry's offset, writes its tag and returns where its value bytes go.
    char *startEntry(Type type, qsizetype valueSize);
    template <typename T> void appendFixed(Type type, T value);
    template <typename T> void appendList(Type type, const QList<T> &value);
    void appendSized(Type type, qsizetype count, const char *bytes, qsizetype byteCount);
    // Moves the entries of a nested view (m_begin > 0) to the start of a buffer of their own.
    void ownBytes();

    // The entries in m_data[m_begin, m_end); appends leave spare bytes after them, and a
    // nested list read by getArgList keeps its parent's bytes around its own.
    QByteArray m_data;
    qint64 m_begin = 0;
    qint64 m_end = 0;
    // Where each entry starts in m_data.
    std::vector<qint64> m_offsets;
};
