#pragma once

#include <functional>

class QThread;

namespace system_info_kit_impl {

constexpr int SAMPLE_INTERVAL_MSEC = 1000;
constexpr int STOP_WAIT_MSEC = 2000;

// Asks the thread to stop and waits for it; the sampling loop notices the
// request between samples and while it sleeps.
void stopWorkerThread(QThread *thread);

// The body of a worker thread: takes a sample once a second until asked to stop.
void runSamplingLoop(QThread *thread, const std::function<void()> &takeSample);

} // namespace system_info_kit_impl
