#pragma once

#include "engine_test_support.h"
#include "handlers/request_handler.h"
#include "messages/text_messages/create_text_message_request.h"
#include "messages/text_messages/create_text_message_response.h"
#include "native_test_client.h"
#include "records/text_message_set.h"
#include "server/tesmar_server.h"
#include "server/tesmar_server_config.h"
#include "tests/server_test_bed.h"

#include <QList>

#include <memory>

namespace processor_test {

// The answer of the response's type to the request; null on timeout.
template <class Response>
std::unique_ptr<Response> ask(test_support::NativeTestClient &client,
                              const client_server_protocol::Request &request)
{
    client.send(request);
    return take<Response>(client, Response().type());
}

// The id of a new plain text message; -2 without an answer.
inline qint64 createTextMessage(test_support::NativeTestClient &client, qint64 roomId,
                                qint64 parentTextMessageId = 0,
                                const QString &text = QStringLiteral("hello"))
{
    using namespace client_server_protocol;
    const auto response = ask<CreateTextMessageResponse>(
        client, CreateTextMessageRequest(client.nextRequestId(), roomId, parentTextMessageId,
                                         TextMessageType::Regular, TextMarkupType::TextPlain, text,
                                         QByteArray()));
    return response ? response->createdTextMessageId() : -2;
}

inline QList<qint64> textMessageIds(const TextMessageSet &textMessages)
{
    QList<qint64> ids;
    for (const TextMessage &textMessage : textMessages)
        ids << textMessage.textMessageId();
    return ids;
}

// A server context over an engine of its own, not listening: for what clients cannot reach,
// the requests only the server builds and the answers the permission check keeps from them.
class InProcessServer
{
public:
    InProcessServer()
        : m_server(TesmarServerConfig(HostPort(), false, QString(), 60, 60), m_engine.engine(),
                   nullptr)
    {
    }

    engine_test::TestEngine &testEngine() { return m_engine; }

    // The answer of a handler that answers before process returns; the handler is taken over.
    std::unique_ptr<client_server_protocol::Response> run(RequestHandler *handler, qint64 userId)
    {
        ResponsePointer response;
        QObject::connect(handler, &RequestHandler::responseCreated, handler,
                         [&response](ResponsePointer created) { response = std::move(created); });
        handler->init(userId, &m_server, QByteArray(), QByteArray());
        handler->process();
        // A copy of its own for the caller.
        if (response == nullptr)
            return nullptr;
        return std::unique_ptr<client_server_protocol::Response>(
            static_cast<client_server_protocol::Response *>(response->clone().release()));
    }

private:
    engine_test::TestEngine m_engine;
    TesmarServer m_server;
};

} // namespace processor_test
