#pragma once

#include "messages/shapes/field_text.h"
#include "messages/shapes/nested_value_bytes.h"
#include "values/arg_list.h"

#include <QByteArray>

namespace client_server_protocol {

// How a BytesField reads and writes the value in its ByteArray element.
enum class ByteForm {
    // NestedValueBytes; empty bytes are the null or empty value, and bytes that cannot be read
    // fail the message after the reader's own line.
    Nested,
    // The record's own byte form, read by T::fromByteArray(bytes): bytes that cannot be read give
    // whatever record it makes of them.
    Own,
    // The record's own byte form, read by T::fromByteArray(bytes, &record): bytes that it cannot
    // read fail the message after its own line.
    CheckedOwn,
    // The record's own byte form when written; when read the element must be there, but its
    // bytes are not looked at and the value is the null record.
    Unread,
};

// One value in a ByteArray element, in the given form.
template <class T, FieldName Name, ByteForm Form, FieldText Text = FieldText::Text>
struct BytesField {
    using Type = T;
    using Element = QByteArray;
    static constexpr qint64 elementCount = 1;

    static T nullValue() { return T(); }
    static QByteArray nullElement() { return QByteArray(); }

    static bool readElement(const ArgList &args, qint64 index, QByteArray *element)
    {
        return args.getByteArray(index, element);
    }

    static bool convert(const QByteArray &element, T *value)
    {
        if constexpr (Form == ByteForm::Nested) {
            return NestedValueBytes::fromByteArray(element, value);
        } else if constexpr (Form == ByteForm::Own) {
            *value = T::fromByteArray(element);
        } else if constexpr (Form == ByteForm::CheckedOwn) {
            return T::fromByteArray(element, value);
        } else {
            *value = T();
        }
        return true;
    }

    static void append(ArgList &args, const T &value)
    {
        if constexpr (Form == ByteForm::Nested) {
            args.appendByteArray(NestedValueBytes::toByteArray(value));
        } else {
            args.appendByteArray(value.toByteArray());
        }
    }

    static void addText(ToStringBuilder &builder, const T &value)
    {
        addFieldText<Text, Name>(builder, value);
    }
};

template <class T, FieldName Name, FieldText Text = FieldText::Text>
using NestedField = BytesField<T, Name, ByteForm::Nested, Text>;

template <class T, FieldName Name, bool IsUnreadableFailing = false,
          FieldText Text = FieldText::Text>
using RecordBytesField =
    BytesField<T, Name, IsUnreadableFailing ? ByteForm::CheckedOwn : ByteForm::Own, Text>;

} // namespace client_server_protocol
