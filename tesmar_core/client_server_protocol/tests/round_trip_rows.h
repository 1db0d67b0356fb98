#pragma once

#include "log_capture.h"
#include "message_round_trip.h"

#include <QSharedPointer>
#include <QTest>

Q_DECLARE_METATYPE(QSharedPointer<client_server_protocol::NetworkMessage>)

namespace client_server_protocol_test {

// The columns of a table of messages with their debug texts.
inline void addRoundTripColumns()
{
    QTest::addColumn<QSharedPointer<client_server_protocol::NetworkMessage>>("message");
    QTest::addColumn<QString>("text");
}

// The row's message survives bytes and clone, prints its text and logs nothing.
inline void checkRoundTripRow()
{
    QFETCH(QSharedPointer<client_server_protocol::NetworkMessage>, message);
    QFETCH(QString, text);

    test_support::LogCapture capture;
    const QString mismatch = roundTripMismatch(*message);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(message->toString(), text);
    QCOMPARE(capture.count(), 0);
}

} // namespace client_server_protocol_test
