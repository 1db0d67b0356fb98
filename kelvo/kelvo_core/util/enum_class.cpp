#include "util/enum_class.h"

#include <QDebug>

namespace enum_class_impl {

void logUnexpectedNumber(const QMessageLogger &logger, const char *text, int number,
                         EnumNumberText numberText)
{
    if (numberText == EnumNumberText::Quoted)
        logger.critical() << text << QString::number(number);
    else
        logger.critical() << text << number;
}

} // namespace enum_class_impl
