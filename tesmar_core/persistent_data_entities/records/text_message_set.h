#pragma once

#include "records/sorted_record_set.h"
#include "records/text_message.h"

#include <QList>
#include <QString>

namespace record_sets_impl {
struct TextMessageIdOf {
    qint64 operator()(const TextMessage &textMessage) const { return textMessage.textMessageId(); }
};
} // namespace record_sets_impl

// Text messages kept sorted by id, one per id.
class TextMessageSet
    : public SortedRecordSet<TextMessageSet, TextMessage, record_sets_impl::TextMessageIdOf>
{
public:
    using SortedRecordSet::SortedRecordSet;
    explicit TextMessageSet(const TextMessage &textMessage)
        : SortedRecordSet(QList<TextMessage>{textMessage})
    {
    }

    const QList<TextMessage> &textMessages() const { return records(); }

    // The class name and every message's own debug text.
    QString toString() const;
};
