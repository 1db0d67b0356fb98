#include "relay_client.h"

#include "bench_accounts.h"
#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "messages/connection/ping_request.h"
#include "messages/text_messages/create_text_message_request.h"
#include "messages/text_messages/create_text_message_response.h"
#include "native_frames.h"
#include "records/text_message_properties.h"
#include "relay_measurement.h"
#include "wire/args_compression.h"

#include <cstdio>

using namespace client_server_protocol;

namespace bench_support {

RelayClient::RelayClient(quint16 port, TlsClientContext *context, int userIndex, int threadIndex,
                         RelayMeasurement *measurement, Counters *counters, QObject *parent)
    : RawTlsConnection(port, context, nullptr, parent)
    , m_userIndex(userIndex)
    , m_threadIndex(threadIndex)
    , m_measurement(measurement)
    , m_counters(counters)
{
}

void RelayClient::onEncrypted()
{
    m_lastRequestId = 1;
    send(handshakeFrame());
}

void RelayClient::ping()
{
    if (m_isLoggedIn)
        send(frameOf(PingRequest(++m_lastRequestId, 0, 0)));
}

void RelayClient::sendTextMessages(qint64 roomId, std::vector<int> messageIndexes, int window)
{
    m_roomId = roomId;
    m_messageIndexes = std::move(messageIndexes);
    m_nextMessage = 0;
    while (m_unanswered < window && m_nextMessage < m_messageIndexes.size())
        sendNextTextMessage();
}

void RelayClient::sendNextTextMessage()
{
    // Default properties, as a client sends them with a plain message.
    static const QByteArray properties = TextMessageProperties().toByteArray();
    const int messageIndex = m_messageIndexes[m_nextMessage++];
    const QByteArray frame = frameOf(CreateTextMessageRequest(
        ++m_lastRequestId, m_roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
        m_measurement->textOf(messageIndex), properties));
    m_measurement->noteSent(messageIndex);
    send(frame);
    ++m_unanswered;
}

void RelayClient::onPayload(const QByteArray &payload)
{
    qsizetype argsPosition = 0;
    const qint16 type = payloadType(payload, &argsPosition);
    // The arguments come after the mark of compressed arguments as well as the type.
    const bool isCompressed = argsPosition == 4;
    switch (type) {
    case NetworkMessageType::TextMessageCreatedEvent: {
        if (!isCompressed) {
            m_measurement->noteReceived(payload.constData() + argsPosition,
                                        payload.size() - argsPosition, m_threadIndex);
            break;
        }
        QByteArray args;
        if (ArgsCompression::uncompress(payload.sliced(argsPosition), &args))
            m_measurement->noteReceived(args.constData(), args.size(), m_threadIndex);
        break;
    }
    case NetworkMessageType::CreateTextMessageResponse:
        onCreateTextMessageResponse(payload);
        break;
    case NetworkMessageType::HandshakeResponse:
        send(frameOf(LoginRequest(++m_lastRequestId, benchUserName(m_userIndex), benchPassword(),
                                  ClientType::LinuxDesktop, QString(), false)));
        break;
    case NetworkMessageType::LoginResponse: {
        const auto message = NetworkMessage::createFromByteArray(payload);
        const auto *response = dynamic_cast<const LoginResponse *>(message.get());
        if (response == nullptr || response->status() != LoginResponseStatus::Success) {
            close();
            onFailed("login refused");
            break;
        }
        m_isLoggedIn = true;
        m_counters->loggedIn.fetch_add(1);
        break;
    }
    default:
        break;
    }
}

void RelayClient::onCreateTextMessageResponse(const QByteArray &payload)
{
    --m_unanswered;
    const auto message = NetworkMessage::createFromByteArray(payload);
    const auto *response = dynamic_cast<const CreateTextMessageResponse *>(message.get());
    if (response == nullptr || response->error().errorCode() != ResponseErrorCode::NoError) {
        if (m_counters->refusedRequests.fetch_add(1) == 0)
            std::fprintf(stderr, "%s: CreateTextMessageRequest refused: %s\n",
                         qPrintable(benchUserName(m_userIndex)),
                         response == nullptr ? "no answer"
                                             : qPrintable(response->error().errorText()));
    }
    if (m_nextMessage < m_messageIndexes.size())
        sendNextTextMessage();
}

void RelayClient::onFailed(const char *what)
{
    if (m_hasFailed)
        return;
    m_hasFailed = true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(benchUserName(m_userIndex)), what);
    m_counters->failed.fetch_add(1);
}

} // namespace bench_support
