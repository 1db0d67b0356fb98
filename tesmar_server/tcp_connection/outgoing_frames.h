#pragma once

#include "wire/network_message_pointer.h"

#include <QByteArray>

#include <atomic>

namespace tcp_connection_impl {

// A message on its way to one or many connections with its frames, encoded once per form
// (arguments compressed or not) when a worker thread first needs that form. Shared by the
// threads; immutable but for the frames made on first use.
class OutgoingFrames
{
public:
    explicit OutgoingFrames(NetworkMessagePointer message);
    ~OutgoingFrames();
    OutgoingFrames(const OutgoingFrames &) = delete;
    OutgoingFrames &operator=(const OutgoingFrames &) = delete;

    const NetworkMessagePointer &message() const { return m_message; }
    // The whole frame, header included. Threads that ask for a form at the same time each
    // encode it and the first to finish gives it to all: none of them waits for another.
    const QByteArray &frame(bool isArgsCompressionEnabled) const;
    // Makes the form unless it is made or another thread has taken it on. Threads that have
    // the same messages at the same time take them on in turn this way, so that each is
    // encoded about once.
    void makeUnlessTaken(bool isArgsCompressionEnabled) const;

private:
    NetworkMessagePointer m_message;
    mutable std::atomic<const QByteArray *> m_frames[2] = {nullptr, nullptr};
    mutable std::atomic<bool> m_isTaken[2] = {false, false};
};

} // namespace tcp_connection_impl
