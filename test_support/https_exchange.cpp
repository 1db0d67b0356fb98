#include "https_exchange.h"

#include "wait_until.h"

#include <QSslSocket>

namespace test_support {

QByteArray httpsExchange(quint16 port, const QByteArray &request)
{
    QSslSocket client;
    client.setPeerVerifyMode(QSslSocket::VerifyNone);
    client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    if (!waitUntil([&] { return client.isEncrypted(); }))
        return QByteArray();
    client.write(request);
    QByteArray answer;
    waitUntil([&] {
        answer += client.readAll();
        return client.state() == QAbstractSocket::UnconnectedState;
    });
    return answer + client.readAll();
}

} // namespace test_support
