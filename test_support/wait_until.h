#pragma once

#include <QByteArray>

#include <functional>

class QIODevice;

namespace test_support {

// Runs this thread's event loop until the condition holds (true) or the time is up (false).
// Unlike QTest::qWaitFor it does not sleep between event batches, so a test that moves many
// bytes through sockets on its own thread is not slowed down.
bool waitUntil(const std::function<bool()> &condition, int timeoutMillis = 30000);

// What the device gives until it has given at least size bytes or the time is up.
QByteArray readUntil(QIODevice *device, qsizetype size, int timeoutMillis = 30000);

} // namespace test_support
