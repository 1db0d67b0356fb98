#include "values/arg_list.h"
#include "values/data_frame.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// Freed memory stays in the process between iterations, as in a long-running server, so that
// the figures measure the code rather than the kernel handing out fresh zeroed pages.
const bool g_keepFreedMemory = [] {
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    return true;
}();

constexpr int kPayloadSize = 1024;

QByteArray frameStream(int frameCount)
{
    QByteArray payload(kPayloadSize, Qt::Uninitialized);
    for (int i = 0; i < kPayloadSize; ++i)
        payload[i] = char(i * 13);
    const QByteArray frame = DataFrame(payload).toByteArray();
    QByteArray stream;
    stream.reserve(frame.size() * frameCount);
    for (int i = 0; i < frameCount; ++i)
        stream += frame;
    return stream;
}

// Takes every complete frame off the front of the buffer and counts them.
int takeFrames(QByteArray *buffer)
{
    int frames = 0;
    for (DataFrame frame = DataFrame::readFrom(buffer, 8388608); !frame.isNull();
         frame = DataFrame::readFrom(buffer, 8388608))
        ++frames;
    return frames;
}

// Cuts a buffer holding range(0) frames of 1 KiB; the same rate for 1000 and 10000 frames
// shows that cutting from the front stays linear.
void DataFrameReadFrom(benchmark::State &state)
{
    const int frameCount = int(state.range(0));
    const QByteArray stream = frameStream(frameCount);
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray buffer(stream.constData(), stream.size());
        state.ResumeTiming();
        const int frames = takeFrames(&buffer);
        if (frames != frameCount)
            state.SkipWithError("lost frames");
    }
    state.SetBytesProcessed(state.iterations() * frameCount * kPayloadSize);
    state.SetItemsProcessed(state.iterations() * frameCount);
}
BENCHMARK(DataFrameReadFrom)->Arg(1000)->Arg(10000);

// The socket reader's pattern: bytes arrive in chunks of range(0) bytes, and after each
// arrival every complete frame is taken off the front of the growing buffer.
void DataFrameReadFromGrowingBuffer(benchmark::State &state)
{
    const int frameCount = 1000;
    const qsizetype chunkSize = state.range(0);
    const QByteArray stream = frameStream(frameCount);
    for (auto _ : state) {
        QByteArray buffer;
        int frames = 0;
        for (qsizetype at = 0; at < stream.size(); at += chunkSize) {
            buffer.append(stream.constData() + at, qMin(chunkSize, stream.size() - at));
            frames += takeFrames(&buffer);
        }
        if (frames != frameCount)
            state.SkipWithError("lost frames");
    }
    state.SetBytesProcessed(state.iterations() * frameCount * kPayloadSize);
}
BENCHMARK(DataFrameReadFromGrowingBuffer)->Arg(1500)->Arg(65536);

// A list of about 1 MiB of small entries of mixed types, as protocol messages carry them.
QByteArray mixedArgListBytes()
{
    ArgList list;
    for (qint64 i = 0; list.toByteArray().size() < 1024 * 1024; ++i) {
        list.appendBool(i % 2 == 0);
        list.appendInt32(qint32(i));
        list.appendInt64(i * 1000003);
        list.appendString(QStringLiteral("user%1").arg(i));
        list.appendByteArray(QByteArray(int(i % 16), 'b'));
        list.appendDouble(double(i) / 7);
        list.appendInt64List({i, i + 1, i + 2});
    }
    return list.toByteArray();
}

void ArgListFromByteArray(benchmark::State &state)
{
    const QByteArray bytes = mixedArgListBytes();
    for (auto _ : state) {
        ArgList list;
        if (!ArgList::fromByteArray(bytes, &list))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(ArgListFromByteArray);

void ArgListAppendInt64(benchmark::State &state)
{
    constexpr qint64 kCount = 1000000;
    for (auto _ : state) {
        ArgList list;
        for (qint64 i = 0; i < kCount; ++i)
            list.appendInt64(i);
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(ArgListAppendInt64);

} // namespace

BENCHMARK_MAIN();
