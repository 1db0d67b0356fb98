#pragma once

#include "wire/args_compression.h"
#include "wire/network_message_type.h"

#include <QByteArray>
#include <QString>

#include <memory>

class ArgList;

namespace client_server_protocol {

class Request;
class Response;
class ResponseError;

// The base of every protocol message. A message travels as the payload of one frame: its type
// (16 bits, little-endian) and the bytes of its arguments, which may be compressed.
class NetworkMessage
{
public:
    virtual ~NetworkMessage();
    virtual bool isRequest() const;
    virtual bool isResponse() const;
    // A new heap copy of the same class, or nullptr for a type without a registered class.
    virtual std::unique_ptr<NetworkMessage> clone() const;
    virtual ArgList toArgs() const = 0;
    virtual QString toString() const = 0;

    NetworkMessageType type() const { return m_type; }
    bool isNull() const { return m_isNull; }

    // The frame payload; arguments longer than 256 bytes are compressed when the peer accepts
    // it and the type allows it.
    QByteArray toByteArray(bool isArgsCompressionEnabled) const;

    // A new message of the payload's class, or nullptr after a critical log line. Compressed
    // arguments inflate to at most maxUncompressedArgsSize bytes and are refused for a type
    // that is never sent compressed.
    static std::unique_ptr<NetworkMessage>
    createFromByteArray(const QByteArray &serializedNetworkMessage,
                        qint64 maxUncompressedArgsSize = ArgsCompression::maxUncompressedSize);

    // The response of the request's own response type carrying the error, or a null pointer
    // for a request without such a response.
    static std::unique_ptr<Response> createResponse(const Request &request,
                                                    const ResponseError &error);
    // A response of the same class and request id carrying the error instead, or a null
    // pointer for a class that has no such form.
    static std::unique_ptr<Response> createResponse(const Response &response,
                                                    const ResponseError &error);

protected:
    NetworkMessage(NetworkMessageType type, bool isNull);
    NetworkMessage(const NetworkMessage &other) = default;
    NetworkMessage &operator=(const NetworkMessage &other) = default;

private:
    NetworkMessageType m_type;
    bool m_isNull;
};

// The first 16 bytes of the SHA-1 digest of a user session id; it names the session of an
// audio datagram.
QByteArray userSessionIdHash(const QByteArray &userSessionId);

} // namespace client_server_protocol
