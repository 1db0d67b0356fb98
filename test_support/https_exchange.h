#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace test_support {

// Sends the bytes over TLS (any certificate) to the loopback port and returns everything the
// server sends until it closes the connection; empty when the handshake fails.
QByteArray httpsExchange(quint16 port, const QByteArray &request);
// The same with the request in pieces, each sent a while after the one before, so that the
// server reads them one at a time.
QByteArray httpsExchange(quint16 port, const QList<QByteArray> &pieces);

} // namespace test_support
