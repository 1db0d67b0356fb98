#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "records/text_message_set.h"

namespace client_server_protocol {

// Text messages asked for by id. Its error never travels. It is written with an empty ByteArray
// after the messages, which is never read.
class TextMessagesResponse final
    : public FieldListMessage<TextMessagesResponse, NetworkMessageType::TextMessagesResponse,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              NestedField<TextMessageSet, "m_textMessages.size()", FieldText::Size>>
{
public:
    // The bytes of the messages that one response carries at the most, nine tenths of 8 MiB;
    // the messages after them are left out with a warning.
    static constexpr int maxTextMessagesSize = 7549747;

    using FieldListMessage::FieldListMessage;

    static TextMessagesResponse fromArgs(const ArgList &args)
    {
        return FieldListMessage::fromArgs(args, KELVO_LOG_HERE);
    }
    ArgList toArgs() const override;

    const TextMessageSet &textMessages() const { return field<0>(); }
};

} // namespace client_server_protocol
