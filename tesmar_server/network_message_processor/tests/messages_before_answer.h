#pragma once

#include "messages/presence_and_calls/ping_scores_request.h"
#include "native_test_client.h"

#include <QDebug>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace processor_test {

// The messages the client receives before the answer to a read-only request sent now. The
// server answers it after everything it queued to the client earlier, so an event missing
// here was not sent. The list ends with a null entry when the answer does not come.
inline std::vector<std::unique_ptr<client_server_protocol::NetworkMessage>>
messagesBeforeAnswer(test_support::NativeTestClient &client)
{
    using namespace client_server_protocol;
    client.send(PingScoresRequest(client.nextRequestId()));
    std::vector<std::unique_ptr<NetworkMessage>> messages;
    while (auto message = client.takeMessage()) {
        if (message->type() == NetworkMessageType::PingScoresResponse)
            return messages;
        messages.push_back(std::move(message));
    }
    messages.push_back(nullptr);
    return messages;
}

// The types of messagesBeforeAnswer; Unknown for a missing answer.
inline QList<client_server_protocol::NetworkMessageType>
typesBeforeAnswer(test_support::NativeTestClient &client)
{
    QList<client_server_protocol::NetworkMessageType> types;
    for (const auto &message : messagesBeforeAnswer(client))
        types.append(message ? message->type()
                             : client_server_protocol::NetworkMessageType::Unknown);
    return types;
}

// Clients by name, for tests that look at what each of them receives.
class NamedClients
{
public:
    // Null when the client is null.
    test_support::NativeTestClient *add(const QString &name,
                                        std::unique_ptr<test_support::NativeTestClient> client)
    {
        if (client == nullptr)
            return nullptr;
        m_owned.push_back(std::move(client));
        m_byName.insert(name, m_owned.back().get());
        return m_owned.back().get();
    }

    test_support::NativeTestClient &operator()(const QString &name) const
    {
        return *m_byName.value(name);
    }
    const QMap<QString, test_support::NativeTestClient *> &byName() const { return m_byName; }

    // Reads away what every client received so far; false when one got no answer.
    bool drain() const
    {
        for (test_support::NativeTestClient *client : m_byName) {
            if (typesBeforeAnswer(*client).contains(
                    client_server_protocol::NetworkMessageType::Unknown))
                return false;
        }
        return true;
    }

    // What each client received so far: one message of the type for each receiver, nothing
    // for the others. The receivers' messages by name, or none with a warning when a client
    // received something else.
    template <class Message>
    QMap<QString, Message> oneEach(const QStringList &receivers,
                                   client_server_protocol::NetworkMessageType type) const
    {
        QMap<QString, Message> received;
        bool isAsExpected = true;
        for (auto it = m_byName.cbegin(); it != m_byName.cend(); ++it) {
            const auto messages = messagesBeforeAnswer(*it.value());
            const bool isReceiver = receivers.contains(it.key());
            if (messages.size() != (isReceiver ? 1 : 0) ||
                (isReceiver && (!messages.front() || messages.front()->type() != type))) {
                qWarning().noquote() << "Unexpected messages at" << it.key();
                isAsExpected = false;
            } else if (isReceiver) {
                received.insert(it.key(), static_cast<const Message &>(*messages.front()));
            }
        }
        return isAsExpected ? received : QMap<QString, Message>();
    }

private:
    std::vector<std::unique_ptr<test_support::NativeTestClient>> m_owned;
    QMap<QString, test_support::NativeTestClient *> m_byName;
};

} // namespace processor_test
