#pragma once

#include "messages/connection/handshake_request.h"
#include "util/host_port.h"
#include "values/data_frame.h"
#include "wire/network_message.h"

#include <QByteArray>
#include <QtEndian>

// The frames the benchmarks' clients of the native protocol write and read.
namespace bench_support {

// The wire form of a message, its arguments not compressed.
inline QByteArray frameOf(const client_server_protocol::NetworkMessage &message)
{
    return DataFrame(message.toByteArray(false)).toByteArray();
}

// HandshakeRequest listing every type, with the mark of compressed arguments, as clients send it.
inline const QByteArray &handshakeFrame()
{
    using client_server_protocol::NetworkMessageType;
    static const QByteArray frame = frameOf(client_server_protocol::HandshakeRequest(
        1, 21, HostPort(), NetworkMessageType::allValues()));
    return frame;
}

// The type value of a payload, also of one with compressed arguments; -1 when it is too short.
// argsPosition, when given, is where the arguments start.
inline qint16 payloadType(const QByteArray &payload, qsizetype *argsPosition = nullptr)
{
    using client_server_protocol::NetworkMessageType;
    if (payload.size() < 2)
        return -1;
    const qint16 first = qFromLittleEndian<qint16>(payload.constData());
    if (first != qint16(NetworkMessageType::NetworkMessageWithCompressedArgsDataMark)) {
        if (argsPosition != nullptr)
            *argsPosition = 2;
        return first;
    }
    if (payload.size() < 4)
        return -1;
    if (argsPosition != nullptr)
        *argsPosition = 4;
    return qFromLittleEndian<qint16>(payload.constData() + 2);
}

} // namespace bench_support
