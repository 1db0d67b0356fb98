#pragma once

#include <QList>
#include <QObject>
#include <QSslError>

class QSslPreSharedKeyAuthenticator;
class QSslSocket;

// Writes debug lines for the verification errors of one TLS socket; a child of
// that socket, so it moves and dies with it.
class SslSocketLogger : public QObject
{
public:
    explicit SslSocketLogger(QSslSocket *socket);

private:
    void onPeerVerifyError(const QSslError &error);
    void onPreSharedKeyAuthenticationRequired(QSslPreSharedKeyAuthenticator *authenticator);
    void onSslErrors(const QList<QSslError> &errors);
};
