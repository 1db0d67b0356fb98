#pragma once

#include "network_message_processor.h"
#include "tests/fan_out_test_bed.h"

#include <QObject>

namespace processor_test {

// An in-process server with a recording push sender whose messages the request processing
// handles, for tests that look at the pushes handed to the sender.
class FanOutProcessorBed : public fan_out_test::FanOutTestBed
{
public:
    FanOutProcessorBed()
    {
        auto *processor = new NetworkMessageProcessor(&server(), &m_owner);
        QObject::connect(&server(), &TesmarServer::networkMessage, processor,
                         &NetworkMessageProcessor::onNetworkMessage);
    }

private:
    // Deleted before the server, and the processor's parts with it.
    QObject m_owner;
};

} // namespace processor_test
