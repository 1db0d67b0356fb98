#include "outgoing_frames.h"

#include "values/data_frame.h"

namespace tcp_connection_impl {

OutgoingFrames::OutgoingFrames(NetworkMessagePointer message)
    : m_message(std::move(message))
{
}

const QByteArray &OutgoingFrames::frame(bool isArgsCompressionEnabled) const
{
    Form &form = m_forms[isArgsCompressionEnabled ? 1 : 0];
    std::call_once(form.once, [&] {
        form.frame = DataFrame(m_message->toByteArray(isArgsCompressionEnabled)).toByteArray();
    });
    return form.frame;
}

} // namespace tcp_connection_impl
