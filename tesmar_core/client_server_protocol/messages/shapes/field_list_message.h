#pragma once

#include "messages/shapes/message_args.h"
#include "messages/shapes/message_shape.h"
#include "util/enum_class.h"
#include "util/to_string_builder.h"
#include "values/arg_list.h"
#include "wire/network_message.h"
#include "wire/request.h"
#include "wire/response.h"
#include "wire/response_error.h"

#include <QByteArray>
#include <QDebug>

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace client_server_protocol {

namespace field_list_message_impl {

template <MessageShape::Kind Kind>
using Base = std::conditional_t<
    Kind == MessageShape::Kind::Request, Request,
    std::conditional_t<Kind == MessageShape::Kind::Response, Response, NetworkMessage>>;

} // namespace field_list_message_impl

// A message class whose arguments are a fixed list of fields (MessageField, BytesField,
// EnumField, OwnStatusField, IdRangeField, UserIntercomSummaryField, and OptionalField,
// OmittableField, FinalElementField or UnreadElementAfter around one; their interface is described
// at MessageField), read by index after the request id and the error element that its shape names.
// Missing or mistyped elements give the null message after a "Wrong args:" line; elements after
// the last field are not looked at. The fields are converted in order, those that say
// isConvertedLast after the others. The debug text shows the fields under their names, in order.
// A class is
//   class XRequest final
//       : public FieldListMessage<XRequest, NetworkMessageType::XRequest,
//                                 MessageShape::request().withRequestIdShown(),
//                                 MessageField<qint64, "m_roomId">,
//                                 MessageField<QByteArray, "m_data.length()", FieldText::Size>>
//   {
//   public:
//       using FieldListMessage::FieldListMessage;
//       qint64 roomId() const { return field<0>(); }
//       const QByteArray &data() const { return field<1>(); }
//   };
template <class Derived, NetworkMessageType::Value TypeValue, MessageShape Shape, class... Fields>
class FieldListMessage : public field_list_message_impl::Base<Shape.kind>
{
    using Base = field_list_message_impl::Base<Shape.kind>;
    static constexpr bool isEventShape = Shape.kind == MessageShape::Kind::Event;
    static constexpr bool isResponseShape = Shape.kind == MessageShape::Kind::Response;
    static constexpr bool isRequestShape = Shape.kind == MessageShape::Kind::Request;
    static constexpr bool hasFieldsOnlyConstructor = isEventShape && sizeof...(Fields) > 0;
    static constexpr bool hasErrorFreeResponseConstructor =
        isResponseShape && !Shape.hasErrorElement;
    static constexpr bool hasErrorConstructor = isResponseShape && Shape.hasErrorElement;

public:
    // The requires-clauses of the constructors are laid out by hand.
    // clang-format off
    FieldListMessage() requires(!isEventShape)
        : Base(TypeValue)
        , m_fields(Fields::nullValue()...)
    {
    }
    FieldListMessage() requires isEventShape
        : Base(TypeValue, true)
        , m_fields(Fields::nullValue()...)
    {
    }
    explicit(sizeof...(Fields) == 1) FieldListMessage(const typename Fields::Type &...values)
        requires hasFieldsOnlyConstructor
        : Base(TypeValue, false)
        , m_fields(values...)
    {
    }
    explicit(sizeof...(Fields) == 0)
    FieldListMessage(qint32 requestId, const typename Fields::Type &...values)
        requires isRequestShape
        : Base(TypeValue, requestId)
        , m_fields(values...)
    {
    }
    explicit(sizeof...(Fields) == 0)
    FieldListMessage(qint32 requestId, const typename Fields::Type &...values)
        requires hasErrorFreeResponseConstructor
        : Base(TypeValue, requestId, ResponseError())
        , m_fields(values...)
    {
    }
    FieldListMessage(qint32 requestId, const ResponseError &error,
                     const typename Fields::Type &...values)
        requires hasErrorConstructor
        : Base(TypeValue, requestId, error)
        , m_fields(values...)
    {
    }
    FieldListMessage(qint32 requestId, const ResponseError &error)
        requires(isResponseShape && Shape.hasFailureConstructor && sizeof...(Fields) > 0)
        : Base(TypeValue, requestId, error)
        , m_fields(Fields::nullValue()...)
    {
    }
    // clang-format on

    static Derived fromArgs(const ArgList &args) { return fromArgs(args, KELVO_LOG_HERE); }

    ArgList toArgs() const override
    {
        ArgList args;
        if constexpr (!isEventShape) {
            args.appendInt32(this->requestId());
        }
        if constexpr (Shape.hasErrorElement) {
            args.appendByteArray(this->error().toByteArray());
        }
        appendFields(args, std::index_sequence_for<Fields...>());
        if constexpr (Shape.hasEmptyTrailingElement) {
            args.appendByteArray(QByteArray());
        }
        return args;
    }

    QString toString() const override { return textInOrder(std::index_sequence_for<Fields...>()); }

protected:
    template <std::size_t I> const auto &field() const { return std::get<I>(m_fields); }

    // fromArgs with the "Wrong args:" line written through logger: a class whose line names its
    // own fromArgs passes KELVO_LOG_HERE from there.
    static Derived fromArgs(const ArgList &args, const QMessageLogger &logger)
    {
        qint32 requestId = 0;
        ResponseError error;
        std::tuple<typename Fields::Type...> values{Fields::nullValue()...};
        QByteArray errorBytes;
        if (!readHead(args, &requestId, &errorBytes, &error) ||
            !readFields(args, &values, std::index_sequence_for<Fields...>())) {
            if constexpr (Shape.isArgsDumpRedacted) {
                logger.critical() << "Wrong args:" << MessageArgs::redactedDump(args);
            } else {
                logger.critical() << "Wrong args:" << args.toString();
            }
            return Derived();
        }
        if constexpr (Shape.isErrorReadAfterFields) {
            error = ResponseError::fromByteArray(errorBytes);
        }
        return std::apply(
            [&](const auto &...fieldValues) {
                if constexpr (isEventShape) {
                    return Derived(fieldValues...);
                } else if constexpr (Shape.hasErrorElement) {
                    return Derived(requestId, error, fieldValues...);
                } else {
                    return Derived(requestId, fieldValues...);
                }
            },
            values);
    }

    // The debug text with the fields in the order of the indexes I, for a class whose text does
    // not follow the order of its elements.
    template <std::size_t... I> QString textInOrder(std::index_sequence<I...> = {}) const
    {
        ToStringBuilder builder(this->type().name());
        if constexpr (Shape.nullText == MessageShape::NullText::Flag) {
            builder.add("m_isNull", this->isNull());
        } else if constexpr (Shape.nullText == MessageShape::NullText::Pair) {
            builder.add("isNull()", this->isNull());
        }
        if constexpr (Shape.isRequestIdShown) {
            builder.add("requestId()", this->requestId());
        }
        if constexpr (Shape.isErrorShown) {
            builder.add("error().toString()", this->error().toString());
        }
        (std::tuple_element_t<I, std::tuple<Fields...>>::addText(builder, std::get<I>(m_fields)),
         ...);
        return builder.toString();
    }

private:
    // The index of each field's first element.
    static constexpr std::array<qint64, sizeof...(Fields)> fieldIndexes = [] {
        std::array<qint64, sizeof...(Fields)> indexes{};
        qint64 next = (isEventShape ? 0 : 1) + (Shape.hasErrorElement ? 1 : 0);
        std::size_t i = 0;
        ((indexes[i++] = next, next += Fields::elementCount), ...);
        return indexes;
    }();

    static bool readHead(const ArgList &args, qint32 *requestId, QByteArray *errorBytes,
                         ResponseError *error)
    {
        if constexpr (!isEventShape) {
            if (!args.getInt32(0, requestId)) {
                return false;
            }
        }
        if constexpr (Shape.hasErrorElement) {
            if (!args.getByteArray(1, errorBytes)) {
                return false;
            }
            if constexpr (!Shape.isErrorReadAfterFields) {
                *error = ResponseError::fromByteArray(*errorBytes);
            }
        }
        return true;
    }

    template <std::size_t... I>
    static bool readFields([[maybe_unused]] const ArgList &args,
                           [[maybe_unused]] std::tuple<typename Fields::Type...> *values,
                           std::index_sequence<I...>)
    {
        // Every element is read before any is converted, so that a list of the wrong shape
        // gives only the "Wrong args:" line.
        [[maybe_unused]] std::tuple<typename Fields::Element...> elements{Fields::nullElement()...};
        return (Fields::readElement(args, fieldIndexes[I], &std::get<I>(elements)) && ...) &&
               (convertField<false, I>(elements, values) && ...) &&
               (convertField<true, I>(elements, values) && ...);
    }

    // Converts field I when it is one of those converted last (isConvertedLast) or of the others,
    // as IsLast says.
    template <bool IsLast, std::size_t I>
    static bool convertField(const std::tuple<typename Fields::Element...> &elements,
                             std::tuple<typename Fields::Type...> *values)
    {
        using Field = std::tuple_element_t<I, std::tuple<Fields...>>;
        if constexpr (requires { requires Field::isConvertedLast; } == IsLast) {
            return Field::convert(std::get<I>(elements), &std::get<I>(*values));
        } else {
            return true;
        }
    }

    template <std::size_t... I>
    void appendFields([[maybe_unused]] ArgList &args, std::index_sequence<I...>) const
    {
        (Fields::append(args, std::get<I>(m_fields)), ...);
    }

    std::tuple<typename Fields::Type...> m_fields;
};

} // namespace client_server_protocol
