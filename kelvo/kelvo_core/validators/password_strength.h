#pragma once

#include "util/enum_class.h"

#include <QString>
#include <QtGlobal>

#define KELVO_PASSWORD_STRENGTHS(X)                                                                \
    X(Unacceptable, 0)                                                                             \
    X(VeryWeak, 1)                                                                                 \
    X(Weak, 2)                                                                                     \
    X(Reasonable, 3)                                                                               \
    X(Strong, 4)                                                                                   \
    X(VeryStrong, 5)

struct PasswordStrengthValues {
    enum Value : qint32 { KELVO_PASSWORD_STRENGTHS(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{KELVO_PASSWORD_STRENGTHS(KELVO_ENUM_ENTRY)}};
};

// The grade of a password, from the character classes it uses and its length.
class PasswordStrength : public EnumClass<PasswordStrength, PasswordStrengthValues>
{
public:
    using EnumClass::EnumClass;

    static PasswordStrength fromInt(int intValue);
    static PasswordStrength calculate(const QString &password);

    QString name() const;
    // "#rrggbb", empty for a number outside the grades.
    QString color() const;
    // The label in the current language.
    QString text() const;
};
