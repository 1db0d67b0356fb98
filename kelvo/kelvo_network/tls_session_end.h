#pragma once

class QAbstractSocket;

// True when the peer has ended the TLS session (close_notify) of a connection that is still up.
// A QSslSocket reports that only as RemoteHostClosedError and stays connected without
// answering, so the holder of the socket has to close it.
bool isTlsSessionEndedByPeer(const QAbstractSocket &socket);
