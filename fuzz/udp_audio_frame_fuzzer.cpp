#include "fuzz_support.h"
#include "impl/udp_datagram_processor_impl.h"
#include "wire/network_message.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using client_server_protocol::NetworkMessage;
using client_server_protocol::NetworkMessageType;
using udp_datagram_processor_impl::UdpDatagramProcessorImpl;

// The message bytes of a datagram that decrypted with its session's key. The options file keeps
// single allocations small: nothing may be inflated here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const std::unique_ptr<NetworkMessage> message =
        UdpDatagramProcessorImpl::audioFrameCommand(bytes);
    if (message != nullptr &&
        (message->isNull() || message->type() != NetworkMessageType::TransmitAudioFrameCommand))
        __builtin_trap();
    return 0;
}
