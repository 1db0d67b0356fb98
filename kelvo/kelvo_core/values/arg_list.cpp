#include "values/arg_list.h"

#include <QDebug>
#include <QtEndian>

#include <array>
#include <cstring>
#include <type_traits>

namespace {

using Type = ArgList::Type;

// Tag byte and the int32 length or count that follows it.
constexpr qint64 kSizedHeader = 5;
// Lists longer than this print only their first and last three elements.
constexpr qint64 kMaxFullyPrinted = 7;

const char *const kTypeNames[] = {
    "Invalid",   "Bool",          "Int8",      "UInt8",      "Int16",     "UInt16",
    "Int32",     "UInt32",        "Int64",     "UInt64",     "Float",     "Double",
    "Int8List",  "UInt8List",     "Int16List", "UInt16List", "Int32List", "UInt32List",
    "Int64List", "UInt64List",    "FloatList", "DoubleList", "ArgList",   "BitArray",
    "ByteArray", "ByteArrayList", "String",    "StringList", "Point",     "PointF",
    "Size",      "SizeF",         "Line",      "LineF",      "Rect",      "RectF",
};
constexpr int kTypeCount = int(sizeof(kTypeNames) / sizeof(kTypeNames[0]));

qint32 readInt32(const char *p)
{
    return qFromLittleEndian<qint32>(p);
}

char tagOf(Type type)
{
    return static_cast<char>(type);
}

// Size of the value bytes of a fixed-size type, 0 for other types.
constexpr quint8 fixedValueSize(Type type)
{
    switch (type) {
    case Type::Bool:
    case Type::Int8:
    case Type::UInt8:
        return 1;
    case Type::Int16:
    case Type::UInt16:
        return 2;
    case Type::Int32:
    case Type::UInt32:
    case Type::Float:
        return 4;
    case Type::Int64:
    case Type::UInt64:
    case Type::Double:
    case Type::Point:
    case Type::Size:
        return 8;
    case Type::Rect:
        return 16;
    default:
        return 0;
    }
}

// Size of one element of a type made of a count and that many elements, 0 for other types.
constexpr quint8 elementSize(Type type)
{
    switch (type) {
    case Type::Int8List:
    case Type::UInt8List:
    case Type::ByteArray:
    case Type::String:
    case Type::ArgList:
        return 1;
    case Type::Int16List:
    case Type::UInt16List:
        return 2;
    case Type::Int32List:
    case Type::UInt32List:
    case Type::FloatList:
        return 4;
    case Type::Int64List:
    case Type::UInt64List:
    case Type::DoubleList:
        return 8;
    default:
        return 0;
    }
}

// How the end of an entry follows from its tag byte.
enum class Layout : quint8 { Invalid, Fixed, Counted, StringList };

struct TagLayout {
    Layout layout = Layout::Invalid;
    // Value size of Fixed, element size of Counted.
    quint8 size = 0;
};

constexpr std::array<TagLayout, 256> makeTagLayouts()
{
    std::array<TagLayout, 256> layouts{};
    for (int tag = 1; tag < kTypeCount; ++tag) {
        const Type type = Type(tag);
        if (const quint8 fixed = fixedValueSize(type))
            layouts[tag] = {Layout::Fixed, fixed};
        else if (const quint8 element = elementSize(type))
            layouts[tag] = {Layout::Counted, element};
        else if (type == Type::StringList)
            layouts[tag] = {Layout::StringList, 0};
    }
    return layouts;
}

constexpr std::array<TagLayout, 256> kTagLayouts = makeTagLayouts();

// End of the entry that starts at p, or -1 when it is not a valid entry or runs past size.
// The content of a nested list is not looked at.
qint64 entryEnd(const char *data, qint64 size, qint64 p)
{
    const TagLayout layout = kTagLayouts[quint8(data[p])];
    qint64 end;
    switch (layout.layout) {
    case Layout::Fixed:
        end = p + 1 + layout.size;
        break;
    case Layout::Counted: {
        if (size - p < kSizedHeader)
            return -1;
        const qint32 count = readInt32(data + p + 1);
        if (count < 0)
            return -1;
        end = p + kSizedHeader + qint64(count) * layout.size;
        break;
    }
    case Layout::StringList: {
        if (size - p < kSizedHeader)
            return -1;
        const qint32 count = readInt32(data + p + 1);
        end = p + kSizedHeader;
        for (qint32 i = 0; i < count; ++i) {
            if (size - end < 4)
                return -1;
            const qint32 length = readInt32(data + end);
            if (length < 0)
                return -1;
            end += 4 + qint64(length);
        }
        break;
    }
    default:
        return -1;
    }
    return end <= size ? end : -1;
}

// Value of depth that leaves the content of nested lists unchecked.
constexpr int kUncheckedNesting = -1;

// Checks the entries of data[begin, end) and collects the offsets of all but the first (which
// starts at begin) when offsets is given. Nested lists at this depth are checked too, unless
// depth is kUncheckedNesting.
bool parseEntries(const char *data, qint64 begin, qint64 end, int depth,
                  std::vector<qint64> *offsets)
{
    qint64 p = begin;
    while (p < end) {
        const qint64 next = entryEnd(data, end, p);
        if (next < 0)
            return false;
        if (depth != kUncheckedNesting && data[p] == tagOf(Type::ArgList)) {
            if (depth >= ArgList::maxNestingDepth ||
                !parseEntries(data, p + kSizedHeader, next, depth + 1, nullptr))
                return false;
        }
        if (offsets && p != begin)
            offsets->push_back(p);
        p = next;
    }
    return true;
}

template <typename T> QString numberText(T value)
{
    if constexpr (std::is_floating_point_v<T>)
        return QString::number(double(value), 'g', 6);
    else
        return QString::number(value);
}

// Appends count element texts separated by ", ", only the first and last three of long lists.
template <typename ElementText>
void appendAbbreviated(QString &text, qint64 count, ElementText elementText)
{
    for (qint64 i = 0; i < count; ++i) {
        if (count > kMaxFullyPrinted && i == 3) {
            text += QStringLiteral(" .. ");
            i = count - 3;
        } else if (i > 0) {
            text += QStringLiteral(", ");
        }
        text += elementText(i);
    }
}

// "Int32List(3)[1, 2, 3]" for the value bytes (count and elements) at p.
template <typename T> void appendListText(QString &text, Type type, const char *p)
{
    const qint32 count = readInt32(p);
    const char *elements = p + 4;
    text +=
        ArgList::typeName(type) + QLatin1Char('(') + QString::number(count) + QStringLiteral(")[");
    appendAbbreviated(text, count, [elements](qint64 i) {
        return numberText(qFromLittleEndian<T>(elements + i * qint64(sizeof(T))));
    });
    text += QLatin1Char(']');
}

void appendEntriesText(QString &text, const char *data, qint64 size);

// Debug text of the valid entry of the given type whose value bytes start at p.
void appendEntryText(QString &text, Type type, const char *p)
{
    const QString name = ArgList::typeName(type);
    switch (type) {
    case Type::Bool:
        text += name + (*p ? QStringLiteral(":true") : QStringLiteral(":false"));
        return;
    case Type::Int8:
        text += name + QLatin1Char(':') + numberText(qint8(*p));
        return;
    case Type::UInt8:
        text += name + QLatin1Char(':') + numberText(quint8(*p));
        return;
    case Type::Int16:
        text += name + QLatin1Char(':') + numberText(qFromLittleEndian<qint16>(p));
        return;
    case Type::UInt16:
        text += name + QLatin1Char(':') + numberText(qFromLittleEndian<quint16>(p));
        return;
    case Type::Int32:
        text += name + QLatin1Char(':') + numberText(qFromLittleEndian<qint32>(p));
        return;
    case Type::UInt32:
        text += name + QLatin1Char(':') + numberText(qFromLittleEndian<quint32>(p));
        return;
    case Type::Int64:
        text += name + QLatin1Char(':') + numberText(qFromLittleEndian<qint64>(p));
        return;
    case Type::UInt64:
        text += name + QLatin1Char(':') + numberText(qFromLittleEndian<quint64>(p));
        return;
    case Type::Float:
        text += name + QLatin1Char(':') + numberText(qFromLittleEndian<float>(p));
        return;
    case Type::Double:
        text += name + QLatin1Char(':') + numberText(qFromLittleEndian<double>(p));
        return;
    case Type::Int8List:
        appendListText<qint8>(text, type, p);
        return;
    case Type::UInt8List:
        appendListText<quint8>(text, type, p);
        return;
    case Type::Int16List:
        appendListText<qint16>(text, type, p);
        return;
    case Type::UInt16List:
        appendListText<quint16>(text, type, p);
        return;
    case Type::Int32List:
        appendListText<qint32>(text, type, p);
        return;
    case Type::UInt32List:
        appendListText<quint32>(text, type, p);
        return;
    case Type::Int64List:
        appendListText<qint64>(text, type, p);
        return;
    case Type::UInt64List:
        appendListText<quint64>(text, type, p);
        return;
    case Type::FloatList:
        appendListText<float>(text, type, p);
        return;
    case Type::DoubleList:
        appendListText<double>(text, type, p);
        return;
    case Type::ArgList:
        appendEntriesText(text, p + 4, readInt32(p));
        return;
    case Type::ByteArray: {
        const qint32 length = readInt32(p);
        const char *bytes = p + 4;
        text += name + QLatin1Char('(') + QString::number(length) + QStringLiteral(")[");
        appendAbbreviated(text, length, [bytes](qint64 i) { return numberText(qint8(bytes[i])); });
        text += QLatin1Char(']');
        return;
    }
    case Type::String:
        text += name + QLatin1Char('[') + QString::fromUtf8(p + 4, readInt32(p)) + QLatin1Char(']');
        return;
    case Type::StringList: {
        const qint32 count = readInt32(p);
        const char *q = p + 4;
        text += name + QLatin1Char('[');
        for (qint32 i = 0; i < count; ++i) {
            const qint32 length = readInt32(q);
            if (i > 0)
                text += QStringLiteral(", ");
            text += QString::fromUtf8(q + 4, length);
            q += 4 + length;
        }
        text += QLatin1Char(']');
        return;
    }
    case Type::Point:
    case Type::Size:
        text += name + QLatin1Char('[') + numberText(readInt32(p)) + QStringLiteral(", ") +
                numberText(readInt32(p + 4)) + QLatin1Char(']');
        return;
    case Type::Rect:
        text += name + QLatin1Char('[') + numberText(readInt32(p)) + QStringLiteral(", ") +
                numberText(readInt32(p + 4)) + QStringLiteral(", ") + numberText(readInt32(p + 8)) +
                QLatin1Char('x') + numberText(readInt32(p + 12)) + QLatin1Char(']');
        return;
    default:
        text += name;
        return;
    }
}

// "ArgList[...]" for the valid entries of data[0, size).
void appendEntriesText(QString &text, const char *data, qint64 size)
{
    text += QStringLiteral("ArgList[");
    qint64 p = 0;
    while (p < size) {
        const qint64 end = entryEnd(data, size, p);
        if (end < 0)
            break;
        if (p > 0)
            text += QStringLiteral(", ");
        appendEntryText(text, ArgList::typeFromTag(data[p]), data + p + 1);
        p = end;
    }
    text += QLatin1Char(']');
}

} // namespace

bool ArgList::parseInto(const QByteArray &bytes, qint64 begin, qint64 end, int depth,
                        ArgList *argList)
{
    // The offsets are gathered in a buffer the thread keeps, so that the list gets one block of
    // the right size, or none for a single entry.
    thread_local std::vector<qint64> offsets;
    offsets.clear();
    if (!parseEntries(bytes.constData(), begin, end, depth, &offsets))
        return false;
    // The one step that can throw comes first, so that a failure leaves the list as it was.
    argList->m_offsets.assign(offsets.cbegin(), offsets.cend());
    argList->m_data = bytes;
    argList->m_begin = begin;
    argList->m_end = end;
    return true;
}

bool ArgList::fromByteArray(const QByteArray &bytes, ArgList *argList)
{
    return parseInto(bytes, 0, bytes.size(), 0, argList);
}

void ArgList::ownBytes()
{
    m_data = m_data.sliced(m_begin, m_end - m_begin);
    for (qint64 &offset : m_offsets)
        offset -= m_begin;
    m_end -= m_begin;
    m_begin = 0;
}

void ArgList::reserve(qint64 entryCount, qint64 byteCount)
{
    if (m_begin != 0 || m_end != m_data.size())
        ownBytes();
    // Reserving nothing would make a null buffer an empty one.
    if (m_end + byteCount > m_data.capacity())
        m_data.reserve(m_end + byteCount);
    m_offsets.reserve(m_offsets.size() + size_t(qMax<qint64>(entryCount, 0)));
}

char *ArgList::startEntry(Type type, qsizetype valueSize)
{
    if (m_begin != 0 || m_end != m_data.size()) [[unlikely]]
        ownBytes();
    const qint64 start = m_end;
    const qint64 end = start + 1 + valueSize;
    // The buffer's room grows by doubling, so that most appends write without a new block; its
    // size stays that of the entries, so that the byte form is the buffer itself.
    if (end > m_data.capacity())
        m_data.reserve(qMax<qint64>(64, qMax(end, 2 * m_data.capacity())));
    m_data.resize(end);
    m_end = end;
    if (start != m_begin)
        m_offsets.push_back(start);
    char *entry = m_data.data() + start;
    entry[0] = tagOf(type);
    return entry + 1;
}

template <typename T> void ArgList::appendFixed(Type type, T value)
{
    qToLittleEndian<T>(value, startEntry(type, sizeof(T)));
}

void ArgList::appendSized(Type type, qsizetype count, const char *bytes, qsizetype byteCount)
{
    char *value = startEntry(type, 4 + byteCount);
    qToLittleEndian<qint32>(qint32(count), value);
    if (byteCount > 0)
        memcpy(value + 4, bytes, size_t(byteCount));
}

template <typename T> void ArgList::appendList(Type type, const QList<T> &value)
{
    const qsizetype byteCount = value.size() * qsizetype(sizeof(T));
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    appendSized(type, value.size(), reinterpret_cast<const char *>(value.constData()), byteCount);
#else
    QList<T> littleEndian(value.size());
    qToLittleEndian<T>(value.constData(), value.size(), littleEndian.data());
    appendSized(type, value.size(), reinterpret_cast<const char *>(littleEndian.constData()),
                byteCount);
#endif
}

void ArgList::appendBool(bool value)
{
    appendFixed<quint8>(Type::Bool, value ? 1 : 0);
}

#define KELVO_ARG_LIST_DEFINE_APPEND_NUMBER(Name, ValueType)                                       \
    void ArgList::append##Name(ValueType value)                                                    \
    {                                                                                              \
        appendFixed(Type::Name, value);                                                            \
    }
#define KELVO_ARG_LIST_DEFINE_APPEND_LIST(Name, ValueType)                                         \
    void ArgList::append##Name(const ValueType &value)                                             \
    {                                                                                              \
        appendList(Type::Name, value);                                                             \
    }
KELVO_ARG_LIST_NUMBERS(KELVO_ARG_LIST_DEFINE_APPEND_NUMBER)
KELVO_ARG_LIST_LISTS(KELVO_ARG_LIST_DEFINE_APPEND_LIST)
#undef KELVO_ARG_LIST_DEFINE_APPEND_LIST
#undef KELVO_ARG_LIST_DEFINE_APPEND_NUMBER

void ArgList::appendArgList(const ArgList &value)
{
    const qint64 size = value.m_end - value.m_begin;
    // A list of more than maxNestingDepth levels holds at least that many nested headers.
    if (size >= maxNestingDepth * kSizedHeader &&
        !parseEntries(value.m_data.constData(), value.m_begin, value.m_end, 1, nullptr)) {
        qCritical() << "Cannot append ArgList: nesting deeper than" << maxNestingDepth;
        return;
    }
    // Holding the bytes keeps them alive when value is this list and its buffer moves.
    const QByteArray bytes = value.m_data;
    appendSized(Type::ArgList, size, bytes.constData() + value.m_begin, size);
}

void ArgList::appendByteArray(const QByteArray &value)
{
    appendSized(Type::ByteArray, value.size(), value.constData(), value.size());
}

void ArgList::appendByteArrayOf(const ArgList &value)
{
    const qint64 size = value.m_end - value.m_begin;
    // Holding the bytes keeps them alive when value is this list and its buffer moves.
    const QByteArray bytes = value.m_data;
    appendSized(Type::ByteArray, size, bytes.constData() + value.m_begin, size);
}

void ArgList::appendString(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    appendSized(Type::String, utf8.size(), utf8.constData(), utf8.size());
}

void ArgList::appendStringList(const QStringList &value)
{
    QByteArray strings;
    char length[4];
    for (const QString &text : value) {
        const QByteArray utf8 = text.toUtf8();
        qToLittleEndian<qint32>(qint32(utf8.size()), length);
        strings.append(length, 4);
        strings.append(utf8);
    }
    appendSized(Type::StringList, value.size(), strings.constData(), strings.size());
}

void ArgList::appendSize(const QSize &value)
{
    char *entry = startEntry(Type::Size, 8);
    qToLittleEndian<qint32>(value.width(), entry);
    qToLittleEndian<qint32>(value.height(), entry + 4);
}

const char *ArgList::valueOf(qint64 index, Type type) const
{
    if (index < 0 || index >= count())
        return nullptr;
    const char *entry = m_data.constData() + offsetOf(index);
    return *entry == tagOf(type) ? entry + 1 : nullptr;
}

template <typename T> bool ArgList::getFixed(qint64 index, Type type, T *value) const
{
    const char *p = valueOf(index, type);
    if (!p)
        return false;
    *value = qFromLittleEndian<T>(p);
    return true;
}

template <typename T> bool ArgList::getList(qint64 index, Type type, QList<T> *value) const
{
    const char *p = valueOf(index, type);
    if (!p)
        return false;
    QList<T> list(readInt32(p));
    if (!list.isEmpty())
        qFromLittleEndian<T>(p + 4, list.size(), list.data());
    *value = std::move(list);
    return true;
}

bool ArgList::getBool(qint64 index, bool *value) const
{
    const char *p = valueOf(index, Type::Bool);
    if (!p)
        return false;
    *value = *p != 0;
    return true;
}

#define KELVO_ARG_LIST_DEFINE_GET_NUMBER(Name, ValueType)                                          \
    bool ArgList::get##Name(qint64 index, ValueType *value) const                                  \
    {                                                                                              \
        return getFixed(index, Type::Name, value);                                                 \
    }
#define KELVO_ARG_LIST_DEFINE_GET_LIST(Name, ValueType)                                            \
    bool ArgList::get##Name(qint64 index, ValueType *value) const                                  \
    {                                                                                              \
        return getList(index, Type::Name, value);                                                  \
    }
KELVO_ARG_LIST_NUMBERS(KELVO_ARG_LIST_DEFINE_GET_NUMBER)
KELVO_ARG_LIST_LISTS(KELVO_ARG_LIST_DEFINE_GET_LIST)
KELVO_ARG_LIST_READ_LISTS(KELVO_ARG_LIST_DEFINE_GET_LIST)
#undef KELVO_ARG_LIST_DEFINE_GET_LIST
#undef KELVO_ARG_LIST_DEFINE_GET_NUMBER

bool ArgList::getArgList(qint64 index, ArgList *value) const
{
    // This list's bytes are valid at every level (parsed or built so), so only the nested
    // list's own entries are looked for.
    return readView(valueOf(index, Type::ArgList), kUncheckedNesting, value);
}

bool ArgList::getByteArray(qint64 index, QByteArray *value) const
{
    const char *p = valueOf(index, Type::ByteArray);
    if (!p)
        return false;
    *value = QByteArray(p + 4, readInt32(p));
    return true;
}

bool ArgList::getByteArrayAsArgList(qint64 index, ArgList *value) const
{
    return readView(valueOf(index, Type::ByteArray), 0, value);
}

bool ArgList::readView(const char *p, int depth, ArgList *value) const
{
    if (!p)
        return false;
    const qint64 begin = p + 4 - m_data.constData();
    return parseInto(m_data, begin, begin + readInt32(p), depth, value);
}

bool ArgList::getString(qint64 index, QString *value) const
{
    const char *p = valueOf(index, Type::String);
    if (!p)
        return false;
    *value = QString::fromUtf8(p + 4, readInt32(p));
    return true;
}

bool ArgList::getStringList(qint64 index, QStringList *value) const
{
    const char *p = valueOf(index, Type::StringList);
    if (!p)
        return false;
    const qint32 count = readInt32(p);
    QStringList list;
    // Each string took at least its 4-byte length in the validated bytes.
    list.reserve(qMax(count, 0));
    const char *q = p + 4;
    for (qint32 i = 0; i < count; ++i) {
        const qint32 length = readInt32(q);
        list.append(QString::fromUtf8(q + 4, length));
        q += 4 + length;
    }
    *value = std::move(list);
    return true;
}

bool ArgList::getSize(qint64 index, QSize *value) const
{
    const char *p = valueOf(index, Type::Size);
    if (!p)
        return false;
    *value = QSize(readInt32(p), readInt32(p + 4));
    return true;
}

bool ArgList::removeAt(qint64 index)
{
    if (index < 0 || index >= count())
        return false;
    if (m_begin != 0 || m_end != m_data.size())
        ownBytes();
    const qint64 start = offsetOf(index);
    const qint64 end = index + 1 < count() ? offsetOf(index + 1) : m_end;
    const qint64 length = end - start;
    // The entry after the first one removed becomes the first, whose offset is implied.
    const size_t erased = index == 0 ? 0 : size_t(index) - 1;
    if (!m_offsets.empty())
        m_offsets.erase(m_offsets.begin() + qsizetype(erased));
    for (size_t i = erased; i < m_offsets.size(); ++i)
        m_offsets[i] -= length;
    m_data.remove(start, length);
    m_end -= length;
    return true;
}

bool ArgList::removeLast()
{
    return removeAt(count() - 1);
}

QByteArray ArgList::toByteArray() const
{
    if (m_begin == 0 && m_end == m_data.size())
        return m_data;
    return m_data.sliced(m_begin, m_end - m_begin);
}

QString ArgList::toString() const
{
    QString text;
    appendEntriesText(text, m_data.constData() + m_begin, m_end - m_begin);
    return text;
}

QString ArgList::typeName(Type type)
{
    const int number = int(type);
    return number < kTypeCount ? QString::fromLatin1(kTypeNames[number]) : QString::number(number);
}

ArgList::Type ArgList::typeFromTag(char tag)
{
    const qint8 number = static_cast<qint8>(tag);
    return number >= 1 && number < kTypeCount ? Type(number) : Type::Invalid;
}
