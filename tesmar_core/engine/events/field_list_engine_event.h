#pragma once

#include "events/engine_event.h"
#include "records/flat_set.h"
#include "util/field_name.h"
#include "util/text_util.h"
#include "util/to_string_builder.h"

#include <QLatin1Char>
#include <QString>

#include <cstddef>
#include <tuple>
#include <utility>

// How an engine event's debug text shows a field, under the field's name.
enum class EventFieldText {
    // As ToStringBuilder shows the value; id sets as "{1, 7, 9}".
    Value,
    // The value's own toString().
    Text,
    // The number of entries only.
    Size,
    // Id sets as "{1,7,9}".
    JoinedIds,
    // Not shown.
    Hidden,
};

// One value that an engine event carries.
template <class T, FieldName Name, EventFieldText Text = EventFieldText::Value> struct EventField {
    using Type = T;

    static void addText([[maybe_unused]] ToStringBuilder &builder, [[maybe_unused]] const T &value)
    {
        if constexpr (Text == EventFieldText::Value) {
            if constexpr (std::is_same_v<T, FlatSet<qint64>>) {
                builder.add(Name.m_text, value.values());
            } else {
                builder.add(Name.m_text, value);
            }
        } else if constexpr (Text == EventFieldText::Text) {
            builder.add(Name.m_text, value.toString());
        } else if constexpr (Text == EventFieldText::Size) {
            builder.add(Name.m_text, qint64(value.size()));
        } else if constexpr (Text == EventFieldText::JoinedIds) {
            builder.add(Name.m_text,
                        QLatin1Char('{') + joinNumbers(value.values(), 10) + QLatin1Char('}'));
        }
    }
};

// An engine event whose content is a fixed list of EventFields, given to the constructor in
// order. The debug text is the class name with the shown fields, in order. A class is
//   class XCreatedEngineEvent
//       : public FieldListEngineEvent<EngineEventType::XCreated, EventField<qint64, "m_xId">>
//   {
//   public:
//       using FieldListEngineEvent::FieldListEngineEvent;
//       qint64 xId() const { return field<0>(); }
//   };
template <EngineEventType::Value TypeValue, class... Fields>
class FieldListEngineEvent : public EngineEvent
{
public:
    explicit(sizeof...(Fields) == 1) FieldListEngineEvent(const typename Fields::Type &...values)
        : EngineEvent(TypeValue)
        , m_fields(values...)
    {
    }

    QString toString() const override
    {
        ToStringBuilder builder(type().name());
        addFieldTexts(builder, std::index_sequence_for<Fields...>());
        return builder.toString();
    }

protected:
    template <std::size_t I> const auto &field() const { return std::get<I>(m_fields); }

private:
    template <std::size_t... I>
    void addFieldTexts(ToStringBuilder &builder, std::index_sequence<I...>) const
    {
        (Fields::addText(builder, std::get<I>(m_fields)), ...);
    }

    std::tuple<typename Fields::Type...> m_fields;
};
