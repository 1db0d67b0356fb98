#include "impl/idle_socket_buffers.h"

#include "util/qt_private_api.h"

#include <QTcpSocket>

// Qt offers no public setting for the block size of a device's buffers; the layout of its
// private part is known only for the version built against.
#include <QtCore/private/qiodevice_p.h>

namespace tcp_connection_impl {

namespace {

// A block size of 0: blocks as large as their bytes, none kept once the buffer is empty.
void freeWhenEmpty(QIODevice *device)
{
    auto *d = static_cast<QIODevicePrivate *>(QObjectPrivate::get(device));
    d->readBufferChunkSize = 0;
    d->writeBufferChunkSize = 0;
    for (QRingBuffer &buffer : d->readBuffers) {
        buffer.setChunkSize(0);
        if (buffer.isEmpty())
            buffer.clear();
    }
    for (QRingBuffer &buffer : d->writeBuffers) {
        buffer.setChunkSize(0);
        if (buffer.isEmpty())
            buffer.clear();
    }
}

} // namespace

void freeSocketBuffersWhenEmpty(QTcpSocket *socket)
{
    // Another library version than the one built against may lay its private part out
    // differently: the buffers then keep their blocks.
    if (!isBuiltAgainstRunningQt())
        return;
    freeWhenEmpty(socket);
    // The plain socket under a QSslSocket is its child.
    for (QTcpSocket *plainSocket : socket->findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly))
        freeWhenEmpty(plainSocket);
}

} // namespace tcp_connection_impl
