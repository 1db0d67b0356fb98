#pragma once

#include "util/enum_table.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <compare>

// The logger that qCritical() and its kin write through at this source position, so that a line
// written by the shared code below names the enumeration's own function.
#define KELVO_LOG_HERE QMessageLogger(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC)

// How the critical line of a number without a name shows the number.
enum class EnumNumberText { Bare, Quoted };

namespace enum_class_impl {

// "<text> <number>" at critical level, the number bare or quoted.
void logUnexpectedNumber(const QMessageLogger &logger, const char *text, int number,
                         EnumNumberText numberText = EnumNumberText::Bare);

} // namespace enum_class_impl

// The shell of an enumeration class E: one number of the enumeration Values::Value, built
// implicitly from it and compared by number. Values lists the enumerators and, for the checked
// conversions, their names as an EnumTable named table:
//
//   struct IssueTypeValues {
//       enum Value : qint8 { TESMAR_ISSUE_TYPE_VALUES(KELVO_ENUM_ENUMERATOR) };
//       static constexpr EnumTable table{{TESMAR_ISSUE_TYPE_VALUES(KELVO_ENUM_ENTRY)}};
//   };
//   class IssueType : public EnumClass<IssueType, IssueTypeValues> { ... };
//
// E defines fromInt and name with its own fallback and texts, passing KELVO_LOG_HERE so that
// their lines name E's functions.
template <typename E, typename Values> class EnumClass : public Values
{
public:
    using Value = typename Values::Value;

    constexpr EnumClass(Value value)
        : m_value(value)
    {
    }

    constexpr Value value() const { return m_value; }
    constexpr int toInt() const { return m_value; }

    friend constexpr bool operator==(E a, E b) { return a.m_value == b.m_value; }
    friend constexpr auto operator<=>(E a, E b) { return a.m_value <=> b.m_value; }

protected:
    // Whether the table lists the number; if not, the critical line "<text> <number>".
    static bool checkListed(int number, const QMessageLogger &logger, const char *text)
    {
        if (Values::table.contains(number))
            return true;
        enum_class_impl::logUnexpectedNumber(logger, text, number);
        return false;
    }

    // The value of a listed number, else fallback after the critical line "<text> <number>".
    static E checkedFromInt(int number, Value fallback, const QMessageLogger &logger,
                            const char *text)
    {
        return checkListed(number, logger, text) ? E(Value(number)) : E(fallback);
    }

    // The table's name, else the number in decimal after the critical line "<text> <number>".
    QString checkedName(const QMessageLogger &logger, const char *text,
                        EnumNumberText numberText) const
    {
        if (const char *name = Values::table.name(m_value))
            return QString::fromLatin1(name);
        enum_class_impl::logUnexpectedNumber(logger, text, int(m_value), numberText);
        return QString::number(int(m_value));
    }

    // Every value in the order of the table.
    static const QList<E> &allValues()
    {
        static const QList<E> values = Values::table.template values<E>();
        return values;
    }

    Value m_value;
};
