#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace test_support {

// Sends the bytes over TLS (any certificate) to the loopback port and returns everything the
// server sends until it closes the connection; empty when the handshake fails.
QByteArray httpsExchange(quint16 port, const QByteArray &request);

} // namespace test_support
