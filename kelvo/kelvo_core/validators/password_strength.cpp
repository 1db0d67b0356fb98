#include "validators/password_strength.h"

#include "util/localized_text.h"

#include <QList>

#include <cmath>

namespace {

// The grades in the order of their numbers.
struct Grade {
    const char *color;
    LocalizedText label;
};

const QList<Grade> &grades()
{
    static const QList<Grade> list{
        {"#ff0000",
         {{LocalizedText::English, QStringLiteral("Unacceptable")},
          {LocalizedText::Russian, QStringLiteral("Неприемлемый")},
          {LocalizedText::Turkish, QStringLiteral("Kabul edilemez")}}},
        {"#ff8000",
         {{LocalizedText::English, QStringLiteral("Very weak")},
          {LocalizedText::Russian, QStringLiteral("Очень слабый")},
          {LocalizedText::Turkish, QStringLiteral("Çok zayıf")}}},
        {"#ffb000",
         {{LocalizedText::English, QStringLiteral("Weak")},
          {LocalizedText::Russian, QStringLiteral("Слабый")},
          {LocalizedText::Turkish, QStringLiteral("Zayıf")}}},
        {"#d8d800",
         {{LocalizedText::English, QStringLiteral("Reasonable")},
          {LocalizedText::Russian, QStringLiteral("Средний")},
          {LocalizedText::Turkish, QStringLiteral("Makul")}}},
        {"#a8f000",
         {{LocalizedText::English, QStringLiteral("Strong")},
          {LocalizedText::Russian, QStringLiteral("Сильный")},
          {LocalizedText::Turkish, QStringLiteral("Güçlü")}}},
        {"#00e000",
         {{LocalizedText::English, QStringLiteral("Very strong")},
          {LocalizedText::Russian, QStringLiteral("Очень сильный")},
          {LocalizedText::Turkish, QStringLiteral("Çok güçlü")}}},
    };
    return list;
}

const Grade *gradeOf(qint32 value)
{
    if (value < 0 || value >= grades().size())
        return nullptr;
    return &grades()[value];
}

// The printable ASCII characters other than the blank, in four classes.
const QList<QString> &characterClasses()
{
    static const QList<QString> classes = [] {
        QString punctuation;
        for (char16_t code = 0x21; code <= 0x7E; ++code) {
            const QChar unit(code);
            if (!unit.isLetterOrNumber())
                punctuation.append(unit);
        }
        return QList<QString>{QStringLiteral("0123456789"),
                              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                              QStringLiteral("abcdefghijklmnopqrstuvwxyz"), punctuation};
    }();
    return classes;
}

} // namespace

PasswordStrength PasswordStrength::fromInt(int intValue)
{
    return checkedFromInt(intValue, Unacceptable, KELVO_LOG_HERE, "Unexpected value:");
}

PasswordStrength PasswordStrength::calculate(const QString &password)
{
    QString collapsed;
    collapsed.reserve(password.size());
    for (const QChar unit : password) {
        if (collapsed.isEmpty() || collapsed.back() != unit)
            collapsed.append(unit);
    }

    qint64 poolSize = 0;
    for (const QString &characterClass : characterClasses()) {
        for (const QChar unit : collapsed) {
            if (characterClass.contains(unit)) {
                poolSize += characterClass.size();
                break;
            }
        }
    }

    // An empty pool gives minus infinity, an empty text 0; a huge power gives infinity.
    const double entropy =
        std::log(std::pow(double(poolSize), double(collapsed.size()))) / std::log(2.0);
    const double gradeNumber = entropy / 15;
    int number = 1;
    if (gradeNumber >= 5)
        number = 5;
    else if (gradeNumber >= 1)
        number = int(gradeNumber);
    return fromInt(number);
}

QString PasswordStrength::name() const
{
    return checkedName(KELVO_LOG_HERE, "Unexpected m_value:", EnumNumberText::Quoted);
}

QString PasswordStrength::color() const
{
    if (const Grade *grade = gradeOf(m_value))
        return QString::fromLatin1(grade->color);
    return QString();
}

QString PasswordStrength::text() const
{
    if (const Grade *grade = gradeOf(m_value))
        return grade->label.text();
    return name();
}
