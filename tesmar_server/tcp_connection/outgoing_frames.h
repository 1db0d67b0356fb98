#pragma once

#include "wire/network_message_pointer.h"

#include <QByteArray>

#include <mutex>

namespace tcp_connection_impl {

// A message on its way to one or many connections with its frames, encoded once per form
// (arguments compressed or not) by the first worker thread that needs that form. Shared by the
// threads; immutable but for the frames made on first use.
class OutgoingFrames
{
public:
    explicit OutgoingFrames(NetworkMessagePointer message);

    const NetworkMessagePointer &message() const { return m_message; }
    // The whole frame, header included.
    const QByteArray &frame(bool isArgsCompressionEnabled) const;

private:
    struct Form {
        std::once_flag once;
        QByteArray frame;
    };

    NetworkMessagePointer m_message;
    mutable Form m_forms[2];
};

} // namespace tcp_connection_impl
