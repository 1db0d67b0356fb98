#pragma once

#include "asn1_tag.h"

#include <QByteArray>
#include <QList>
#include <QString>

// An ordered list of complete BER elements, kept as their encodings one after another
// plus the offset of each element. A nested list read by getSequence or getSet is a view
// that shares its parent's bytes.
class Asn1ArgList
{
public:
    Asn1ArgList() = default;

    qint64 count() const { return m_offsets.size(); }
    QByteArray toByteArray() const;

    void appendBoolean(bool value);
    // The shortest two's complement contents, one to four octets: a positive value whose top
    // bit would be set gets a leading 00.
    void appendInteger(qint32 value);
    void appendEnumerated(qint32 value);
    void appendNull();
    void appendOctetString(const QByteArray &value);
    void appendOctetString(const QString &value);
    void appendSequence(const Asn1ArgList &value);
    void appendSet(const Asn1ArgList &value);
    // A constructed element of the context-specific class.
    void appendContextSpecific(quint32 number, const Asn1ArgList &value);
    // A primitive element of the context-specific class holding the text's UTF-8 bytes.
    void appendContextSpecific(quint32 number, const QString &value);

    // Replaces *argList when the bytes are a sequence of complete elements; false leaves
    // it untouched. Nested contents are not looked into.
    static bool fromByteArray(const QByteArray &bytes, Asn1ArgList *argList);

    // Each succeeds only for an index in range whose element has the getter's tag and
    // readable contents; otherwise it returns false and leaves *value untouched.
    // Numbers read as two's complement, from at least one octet; more than four only when
    // the front octets merely repeat the sign.
    bool getInteger(qint64 index, qint32 *value) const;
    bool getEnumerated(qint64 index, qint32 *value) const;
    bool getOctetString(qint64 index, QByteArray *value) const;
    bool getString(qint64 index, QString *value) const;
    // The nested list shares this list's bytes; nothing is copied.
    bool getSequence(qint64 index, Asn1ArgList *value) const;
    bool getSet(qint64 index, Asn1ArgList *value) const;
    // The element's octets whole, or only its contents; the identifier is not examined.
    bool getElement(qint64 index, bool whole, QByteArray *value) const;

private:
    void append(const Asn1Tag &tag, const QByteArray &contents);
    // Moves the elements of a view to a buffer of their own, before an append.
    void ownBytes();
    void appendNumber(const Asn1Tag &tag, qint32 value);
    // The contents of the element at index when it exists and carries the tag.
    bool contentsOf(qint64 index, const Asn1Tag &tag, QByteArrayView *contents) const;
    bool getNumber(qint64 index, const Asn1Tag &tag, qint32 *value) const;
    bool getList(qint64 index, const Asn1Tag &tag, Asn1ArgList *value) const;
    qint64 endOf(qint64 index) const;

    // Where each element starts in m_data.
    QList<qint64> m_offsets;
    // The elements are m_data[m_begin, m_end); a view keeps its parent's bytes around them.
    QByteArray m_data;
    qint64 m_begin = 0;
    qint64 m_end = 0;
};
