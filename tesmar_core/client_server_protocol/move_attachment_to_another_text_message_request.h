#pragma once

#include "request.h"
#include "request_id_and_error_response.h"

namespace client_server_protocol {

// Moves an attachment to another text message.
class MoveAttachmentToAnotherTextMessageRequest final : public Request
{
public:
    MoveAttachmentToAnotherTextMessageRequest();
    MoveAttachmentToAnotherTextMessageRequest(qint32 requestId, qint64 attachmentIdToBeMoved,
                                              qint64 textMessageIdToMoveInto);

    static MoveAttachmentToAnotherTextMessageRequest fromArgs(const ArgList &args);
    ArgList toArgs() const override;
    QString toString() const override;

    qint64 attachmentIdToBeMoved() const { return m_attachmentIdToBeMoved; }
    qint64 textMessageIdToMoveInto() const { return m_textMessageIdToMoveInto; }

private:
    qint64 m_attachmentIdToBeMoved;
    qint64 m_textMessageIdToMoveInto;
};

class MoveAttachmentToAnotherTextMessageResponse final
    : public RequestIdAndErrorResponse<
          MoveAttachmentToAnotherTextMessageResponse,
          NetworkMessageType::MoveAttachmentToAnotherTextMessageResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol
