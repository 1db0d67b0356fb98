#pragma once

#include "attachments/attachment_engine.h"
#include "engine.h"
#include "records/attachment_set.h"
#include "records/text_message_set.h"
#include "tcp_socket_worker.h"

#include <QList>

#include <algorithm>
#include <memory>

namespace network_message_processor_impl {

// Bounds that keep the answers to the reads of many text messages within one frame.
namespace text_message_answer_limits {

constexpr qint32 kMaxTextMessagesLimit = 1000;
// One page takes less than this in an answer.
constexpr qint32 kMaxPageBytes = 64;

inline qint32 clampedTextMessagesLimit(qint32 limit)
{
    return std::clamp(limit, 0, kMaxTextMessagesLimit);
}

// The page size, raised so that the pages of entryCount entries fit into one frame.
inline qint64 clampedPageSize(qint32 pageSize, qsizetype entryCount)
{
    constexpr qint64 maxPageCount =
        tcp_connection_impl::TcpSocketWorker::maxDataFramePayloadSize / kMaxPageBytes;
    return std::max<qint64>(pageSize, (qint64(entryCount) + maxPageCount - 1) / maxPageCount);
}

// The attachments of the messages.
inline AttachmentSet attachmentsOf(Engine *engine, const TextMessageSet &textMessages)
{
    QList<Attachment> attachments;
    for (const TextMessage &textMessage : textMessages)
        attachments.append(engine->attachmentEngine()
                               ->attachmentsByTextMessageId(textMessage.textMessageId())
                               .attachments());
    return AttachmentSet(attachments);
}

// The response build makes of the most messages, taken from the front, that fits into one frame
// uncompressed.
template <class Build>
auto fittingResponse(const QList<TextMessage> &textMessages, const Build &build)
{
    qsizetype count = textMessages.size();
    auto response = build(TextMessageSet(textMessages));
    while (count > 0 && response->toByteArray(false).size() >
                            tcp_connection_impl::TcpSocketWorker::maxDataFramePayloadSize) {
        count /= 2;
        response = build(TextMessageSet(textMessages.first(count)));
    }
    return response;
}

// Highest ids first.
inline QList<TextMessage> newestFirst(const TextMessageSet &textMessages)
{
    QList<TextMessage> list = textMessages.textMessages();
    std::reverse(list.begin(), list.end());
    return list;
}

} // namespace text_message_answer_limits

} // namespace network_message_processor_impl
