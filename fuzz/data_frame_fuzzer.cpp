#include "fuzz_support.h"
#include "values/data_frame.h"

#include <cstddef>
#include <cstdint>

// The first byte picks the frame limit, the second the chunk size in which the rest arrives.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const qint32 maxDataLength = qint32(data[0]) * 64;
    const size_t chunk = size_t(data[1]) + 1;
    data += 2;
    size -= 2;
    QByteArray buffer;
    for (size_t offset = 0; offset < size; offset += chunk) {
        buffer.append(reinterpret_cast<const char *>(data + offset),
                      qsizetype(qMin(chunk, size - offset)));
        // Each call either returns a frame or leaves the buffer as it found it or shorter.
        for (int guard = 0; guard < 100000; ++guard) {
            const qsizetype before = buffer.size();
            const DataFrame frame = DataFrame::readFrom(&buffer, maxDataLength);
            if (!frame.isNull() && frame.payload().size() > maxDataLength)
                __builtin_trap();
            if (buffer.size() > before)
                __builtin_trap();
            if (frame.isNull() && buffer.size() == before)
                break;
        }
    }
    return 0;
}
