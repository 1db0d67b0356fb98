#include "impl/server_tls_context_share.h"

#include "util/qt_private_api.h"

#include <QMutexLocker>
#include <QSslSocket>

// Qt offers no public way to give a socket an existing TLS context; these calls are known to
// behave so only in the version built against.
#include <QtNetwork/private/qsslsocket_p.h>

namespace kelvo_network_impl {

ServerTlsContextShare::ServerTlsContextShare() = default;

ServerTlsContextShare::~ServerTlsContextShare() = default;

void ServerTlsContextShare::lendTo(const std::shared_ptr<ServerTlsContextShare> &share,
                                   QSslSocket *socket)
{
    if (!isBuiltAgainstRunningQt())
        return;
    {
        QMutexLocker locker(&share->m_mutex);
        if (share->m_context != nullptr) {
            QSslSocketPrivate::checkSettingSslContext(socket, share->m_context);
            return;
        }
    }
    // Only a context that has served a whole handshake is lent.
    QObject::connect(
        socket, &QSslSocket::encrypted, socket, [share, socket] { share->keepFrom(socket); },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

void ServerTlsContextShare::keepFrom(QSslSocket *socket)
{
    std::shared_ptr<QSslContext> context = QSslSocketPrivate::sslContext(socket);
    QMutexLocker locker(&m_mutex);
    if (m_context == nullptr)
        m_context = std::move(context);
}

} // namespace kelvo_network_impl
