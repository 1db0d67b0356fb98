#include "messages/connection/server_error_event.h"
#include "outgoing_frames.h"
#include "values/data_frame.h"

#include <QtTest>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using client_server_protocol::ServerErrorEvent;
using tcp_connection_impl::OutgoingFrames;

class TestOutgoingFrames : public QObject
{
    Q_OBJECT

private slots:
    // Threads that have the same messages at once, some in one form and some in the other,
    // each take on what nobody has taken and then write them all: every thread gets each
    // message's frame in its form, the bytes of one encoding alone, one shared copy per form.
    void sharedByThreads()
    {
        constexpr int kMessages = 300;
        constexpr int kThreads = 8;
        std::vector<std::unique_ptr<const OutgoingFrames>> messages;
        std::array<std::vector<QByteArray>, 2> expected;
        for (int n = 0; n < kMessages; ++n) {
            const auto message = client_server_protocol::makeNetworkMessagePointer(
                ServerErrorEvent(QString(2000 + n, QLatin1Char('a' + n % 26))));
            for (bool isCompressed : {false, true})
                expected[isCompressed].push_back(
                    DataFrame(message->toByteArray(isCompressed)).toByteArray());
            messages.push_back(std::make_unique<const OutgoingFrames>(message));
        }
        QVERIFY(expected[0][0] != expected[1][0]);

        std::atomic<int> ready{0};
        std::atomic<int> wrong{0};
        std::vector<std::vector<const QByteArray *>> got(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                const bool isCompressed = t % 2 == 1;
                ++ready;
                while (ready.load() < kThreads)
                    std::this_thread::yield();
                for (const auto &frames : messages)
                    frames->makeUnlessTaken(isCompressed);
                for (int n = 0; n < kMessages; ++n) {
                    const QByteArray &frame = messages[n]->frame(isCompressed);
                    if (frame != expected[isCompressed][n])
                        ++wrong;
                    got[t].push_back(&frame);
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(wrong.load(), 0);
        for (int t = 2; t < kThreads; ++t)
            QVERIFY(got[t] == got[t % 2]);
    }
};

QTEST_GUILESS_MAIN(TestOutgoingFrames)
#include "tst_outgoing_frames.moc"
