#pragma once

#include "engine.h"
#include "engine_error_texts.h"
#include "handlers/request_handler.h"
#include "records/text_message.h"
#include "server/tesmar_server.h"
#include "text_messages/text_message_engine.h"
#include "wire/response_error.h"

#include <memory>

namespace network_message_processor_impl {

// The shape of the handlers that change one part of a stored text message: look it up, change
// it, mark it modified by the requester and store it. An unknown id is answered with the
// not-found text, with or without its final full stop.
template <class Request, class Response, bool IsNotFoundTextFull>
class TextMessageFieldSetter : public RequestHandler
{
public:
    explicit TextMessageFieldSetter(const Request &request)
        : m_request(request)
    {
    }

    std::unique_ptr<client_server_protocol::Response> handle() override
    {
        TextMessageEngine *textMessages = context()->engine()->textMessageEngine();
        TextMessage textMessage = textMessages->textMessageById(m_request.textMessageId());
        if (textMessage.isNull()) {
            QString text = textMessageNotFoundErrorText(m_request.textMessageId());
            if (!IsNotFoundTextFull)
                text.chop(1);
            return std::make_unique<Response>(m_request.requestId(),
                                              client_server_protocol::ResponseError(text));
        }
        change(textMessage);
        textMessage.markModifiedBy(userId());
        textMessages->updateTextMessage(textMessage);
        return std::make_unique<Response>(m_request.requestId(),
                                          client_server_protocol::ResponseError());
    }

protected:
    virtual void change(TextMessage &textMessage) const = 0;
    const Request &request() const { return m_request; }

private:
    Request m_request;
};

} // namespace network_message_processor_impl
