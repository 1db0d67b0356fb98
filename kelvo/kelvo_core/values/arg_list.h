#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

// The entries whose accessors differ only in their type, each as the name in appendX and getX
// (that of its tag too) and the value type: numbers, lists appended and read, lists only read.
#define KELVO_ARG_LIST_NUMBERS(X)                                                                  \
    X(Int8, qint8)                                                                                 \
    X(Int16, qint16)                                                                               \
    X(UInt16, quint16)                                                                             \
    X(Int32, qint32)                                                                               \
    X(UInt32, quint32)                                                                             \
    X(Int64, qint64)                                                                               \
    X(Double, double)
#define KELVO_ARG_LIST_LISTS(X)                                                                    \
    X(Int16List, QList<qint16>)                                                                    \
    X(Int64List, QList<qint64>)
#define KELVO_ARG_LIST_READ_LISTS(X)                                                               \
    X(Int32List, QList<qint32>)                                                                    \
    X(UInt32List, QList<quint32>)                                                                  \
    X(UInt64List, QList<quint64>)                                                                  \
    X(FloatList, QList<float>)                                                                     \
    X(DoubleList, QList<double>)

#define KELVO_ARG_LIST_DECLARE_APPEND_NUMBER(Name, ValueType) void append##Name(ValueType value);
#define KELVO_ARG_LIST_DECLARE_APPEND_LIST(Name, ValueType)                                        \
    void append##Name(const ValueType &value);
#define KELVO_ARG_LIST_DECLARE_GET(Name, ValueType)                                                \
    bool get##Name(qint64 index, ValueType *value) const;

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

    qint64 count() const { return m_end > m_begin ? qint64(m_offsets.size()) + 1 : 0; }
    // The length of the byte form.
    qint64 byteCount() const { return m_end - m_begin; }
    // The byte form: the entries as stored, nothing re-encoded.
    QByteArray toByteArray() const;
    // Replaces *argList when the bytes are a valid list; false leaves it untouched.
    static bool fromByteArray(const QByteArray &bytes, ArgList *argList);
    // Makes room for entryCount more entries of byteCount bytes in all, tags included.
    void reserve(qint64 entryCount, qint64 byteCount);

    void appendBool(bool value);
    KELVO_ARG_LIST_NUMBERS(KELVO_ARG_LIST_DECLARE_APPEND_NUMBER)
    KELVO_ARG_LIST_LISTS(KELVO_ARG_LIST_DECLARE_APPEND_LIST)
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
    KELVO_ARG_LIST_NUMBERS(KELVO_ARG_LIST_DECLARE_GET)
    KELVO_ARG_LIST_LISTS(KELVO_ARG_LIST_DECLARE_GET)
    KELVO_ARG_LIST_READ_LISTS(KELVO_ARG_LIST_DECLARE_GET)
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
    // Makes *argList the list of the entries in bytes[begin, end) when they are valid; nested
    // lists below depth are checked.
    static bool parseInto(const QByteArray &bytes, qint64 begin, qint64 end, int depth,
                          ArgList *argList);
    qint64 offsetOf(qint64 index) const
    {
        return index == 0 ? m_begin : m_offsets[size_t(index) - 1];
    }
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

    // The entries in m_data[m_begin, m_end); a nested list read by getArgList keeps its
    // parent's bytes around its own, a list of its own ends where its buffer ends.
    QByteArray m_data;
    qint64 m_begin = 0;
    qint64 m_end = 0;
    // Where each entry after the first starts in m_data; the first starts at m_begin.
    std::vector<qint64> m_offsets;
};
