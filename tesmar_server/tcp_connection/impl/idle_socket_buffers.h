#pragma once

class QTcpSocket;

namespace tcp_connection_impl {

// Qt's socket buffers keep a block of 16 KiB (reading) or 32 KiB (writing) once they have been
// used, and a QSslSocket has two of each, its own and those of the plain socket it carries the
// encrypted bytes in: most of what an idle connection holds. From this call on, each of them
// frees its memory whenever it is empty and takes only as much as it holds. What the socket
// reads and writes stays the same. On the socket's thread.
void freeSocketBuffersWhenEmpty(QTcpSocket *socket);

} // namespace tcp_connection_impl
