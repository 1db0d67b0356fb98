#include "fuzz_support.h"
#include "impl/http_error_responder.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>

using http_request_processor_impl::HttpErrorResponder;

// The first two bytes pick where the rest is cut: the head found in the first part is the head
// of the whole, or the first part holds none.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray bytes = inputBytes(data, size, 2);
    const qsizetype cut = qFromLittleEndian<quint16>(data) % (bytes.size() + 1);
    const qsizetype length = HttpErrorResponder::requestHeadLength(bytes);
    const qsizetype partLength = HttpErrorResponder::requestHeadLength(bytes.left(cut));
    if (length < -1 || length > bytes.size() || (partLength != -1 && partLength != length))
        __builtin_trap();
    return 0;
}
