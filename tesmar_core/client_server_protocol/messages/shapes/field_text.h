#pragma once

#include "messages/shapes/field_name.h"
#include "records/flat_set.h"
#include "util/text_util.h"
#include "util/to_string_builder.h"

#include <QLatin1Char>
#include <QString>

#include <type_traits>

namespace client_server_protocol {

// How a debug text shows the value of a field, under the field's name.
enum class FieldText {
    // As ToStringBuilder shows the value; id sets as "{3, 7}".
    Value,
    // Bytes as lower-case hexadecimal digits.
    Hex,
    // The number of bytes, characters or entries only.
    Size,
    // Bytes as "QByteArray[size=N]".
    ByteArraySize,
    // The value's own toString().
    Text,
    // Id sets as "{3,7}".
    BracedNumbers,
    // Id sets as "[3,7]".
    BracketedNumbers,
    // Not shown.
    Hidden,
};

// Adds the value to the debug text under Name, in the given form.
template <FieldText Text, FieldName Name, class T>
void addFieldText(ToStringBuilder &builder, const T &value)
{
    if constexpr (Text == FieldText::Value) {
        if constexpr (std::is_same_v<T, FlatSet<qint64>>) {
            builder.add(Name.m_text, value.values());
        } else {
            builder.add(Name.m_text, value);
        }
    } else if constexpr (Text == FieldText::Hex) {
        builder.add(Name.m_text, QString::fromLatin1(value.toHex()));
    } else if constexpr (Text == FieldText::Size) {
        builder.add(Name.m_text, qint64(value.size()));
    } else if constexpr (Text == FieldText::ByteArraySize) {
        builder.add(Name.m_text, QStringLiteral("QByteArray[size=%1]").arg(value.size()));
    } else if constexpr (Text == FieldText::Text) {
        builder.add(Name.m_text, value.toString());
    } else if constexpr (Text == FieldText::BracedNumbers) {
        builder.add(Name.m_text,
                    QLatin1Char('{') + joinNumbers(value.values(), 10) + QLatin1Char('}'));
    } else if constexpr (Text == FieldText::BracketedNumbers) {
        builder.add(Name.m_text,
                    QLatin1Char('[') + joinNumbers(value.values(), 10) + QLatin1Char(']'));
    }
}

} // namespace client_server_protocol
