#include "https_exchange.h"

#include "wait_until.h"

#include <QSslSocket>

namespace test_support {

namespace {
constexpr int kPiecePauseMillis = 200;
} // namespace

QByteArray httpsExchange(quint16 port, const QByteArray &request)
{
    return httpsExchange(port, QList<QByteArray>{request});
}

QByteArray httpsExchange(quint16 port, const QList<QByteArray> &pieces)
{
    QSslSocket client;
    client.setPeerVerifyMode(QSslSocket::VerifyNone);
    client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    if (!waitUntil([&] { return client.isEncrypted(); }))
        return QByteArray();
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            waitUntil([] { return false; }, kPiecePauseMillis);
        client.write(pieces.at(i));
        client.flush();
    }
    QByteArray answer;
    waitUntil([&] {
        answer += client.readAll();
        return client.state() == QAbstractSocket::UnconnectedState;
    });
    return answer + client.readAll();
}

} // namespace test_support
