#include "messages/text_messages/text_messages_response.h"

#include "messages/shapes/message_args.h"
#include "serializers/impl/text_message_serializer.h"
#include "values/arg_list.h"

#include <QDebug>

namespace client_server_protocol {

ArgList TextMessagesResponse::toArgs() const
{
    int writtenCount = 0;
    const QByteArray bytes =
        TextMessageSerializer::toByteArray(textMessages(), maxTextMessagesSize, &writtenCount);
    if (writtenCount < textMessages().size()) {
        qWarning() << textMessages().size() - writtenCount
                   << "TextMessages were not serialized due to buffer overflow.";
    }
    ArgList args = MessageArgs::requestIdAndByteArray(requestId(), bytes);
    args.appendByteArray(QByteArray());
    return args;
}

} // namespace client_server_protocol
