#pragma once

#include "raw_tls_connection.h"

#include <QByteArray>

#include <atomic>
#include <vector>

namespace bench_support {

class RelayMeasurement;

// One connection of the room relay benchmark, on a client thread: TLS, the protocol handshake
// and the login of a bench user; then it hands every TextMessageCreatedEvent it receives to the
// measurement and sends the text messages it is given. Of what it receives it decodes only the
// message type, the answers to its own requests and the marker in an event's text.
class RelayClient : public RawTlsConnection
{
public:
    // Shared by the clients of a fleet.
    struct Counters {
        std::atomic<int> loggedIn{0};
        std::atomic<int> failed{0};
        std::atomic<int> refusedRequests{0};
    };

    RelayClient(quint16 port, TlsClientContext *context, int userIndex, int threadIndex,
                RelayMeasurement *measurement, Counters *counters, QObject *parent);

    int userIndex() const { return m_userIndex; }
    // Keeps the connection from the server's ping timeout.
    void ping();
    // Sends a CreateTextMessageRequest to the room for each message (by its index in the
    // measurement), the next one whenever one is answered, with at most window unanswered.
    void sendTextMessages(qint64 roomId, std::vector<int> messageIndexes, int window);

private:
    void onEncrypted() override;
    void onPayload(const QByteArray &payload) override;
    void onFailed(const char *what) override;
    void onCreateTextMessageResponse(const QByteArray &payload);
    void sendNextTextMessage();

    int m_userIndex;
    int m_threadIndex;
    RelayMeasurement *m_measurement;
    Counters *m_counters;
    qint32 m_lastRequestId = 0;
    bool m_isLoggedIn = false;
    bool m_hasFailed = false;

    qint64 m_roomId = 0;
    std::vector<int> m_messageIndexes;
    size_t m_nextMessage = 0;
    int m_unanswered = 0;
};

} // namespace bench_support
