#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

enum class Asn1TagClass : qint32 {
    Universal = 0,
    Application = 1,
    ContextSpecific = 2,
    Private = 3
};

enum class Asn1TagForm : qint32 { Primitive = 0, Constructed = 1 };

// The identifier of a BER element, numbers 0 to 127; number 0 of the universal class (the end
// of indefinite contents) is not read.
class Asn1Tag
{
public:
    // The null tag: class and form -1, number 0.
    constexpr Asn1Tag() = default;
    constexpr Asn1Tag(Asn1TagClass tagClass, Asn1TagForm form, quint32 number)
        : m_isNull(false)
        , m_class(tagClass)
        , m_form(form)
        , m_number(number)
    {
    }

    constexpr bool isNull() const { return m_isNull; }
    constexpr Asn1TagClass tagClass() const { return m_class; }
    constexpr Asn1TagForm form() const { return m_form; }
    constexpr quint32 number() const { return m_number; }

    // One octet for numbers up to 30, two up to 127, none above.
    QByteArray toByteArray() const;
    // The number of identifier octets toByteArray() gives.
    qsizetype encodedSize() const;

    // Reads the identifier at the start of the bytes; nothing is removed.
    static Asn1Tag fromBytes(QByteArrayView bytes);
    // Reads the identifier and removes its octets; on failure the null tag, bytes unchanged.
    static Asn1Tag takeFromByteArray(QByteArray &bytes);

    // Class, form and number; the null flag takes no part.
    friend constexpr bool operator==(const Asn1Tag &a, const Asn1Tag &b)
    {
        return a.m_class == b.m_class && a.m_form == b.m_form && a.m_number == b.m_number;
    }

private:
    bool m_isNull = true;
    Asn1TagClass m_class = Asn1TagClass(-1);
    Asn1TagForm m_form = Asn1TagForm(-1);
    quint32 m_number = 0;
};

namespace asn1_tags {

inline constexpr Asn1Tag Boolean{Asn1TagClass::Universal, Asn1TagForm::Primitive, 1};
inline constexpr Asn1Tag Integer{Asn1TagClass::Universal, Asn1TagForm::Primitive, 2};
inline constexpr Asn1Tag OctetString{Asn1TagClass::Universal, Asn1TagForm::Primitive, 4};
inline constexpr Asn1Tag Null{Asn1TagClass::Universal, Asn1TagForm::Primitive, 5};
inline constexpr Asn1Tag Enumerated{Asn1TagClass::Universal, Asn1TagForm::Primitive, 10};
inline constexpr Asn1Tag Sequence{Asn1TagClass::Universal, Asn1TagForm::Constructed, 16};
inline constexpr Asn1Tag Set{Asn1TagClass::Universal, Asn1TagForm::Constructed, 17};

} // namespace asn1_tags
