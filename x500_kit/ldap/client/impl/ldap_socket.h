#pragma once

#include <QList>
#include <QSslError>
#include <QSslSocket>

class QTimer;

namespace ldap_impl {

// The client's socket: logs its progress and errors, and reports a time-out when name
// resolution and the TCP connection take longer than the connect time-out.
class LDAPSocket : public QSslSocket
{
public:
    explicit LDAPSocket(QObject *parent);
    ~LDAPSocket() override;

    // Read when a socket is created; see setLdapConnectTimeoutMillis.
    static int connectTimeoutMillis();
    static void setConnectTimeoutMillis(int millis);

    // Also reached through connectToHostEncrypted.
    void connectToHost(const QString &hostName, quint16 port, OpenMode openMode = ReadWrite,
                       NetworkLayerProtocol protocol = AnyIPProtocol) override;
    using QSslSocket::connectToHost;

private:
    void onStateChanged(QAbstractSocket::SocketState state);
    void onTimeout();
    void onConnected();
    void onEncrypted();
    void onError();
    void onSSLErrors(const QList<QSslError> &errors);
    QString connectionText() const;

    QTimer *m_timer;
    QString m_hostName;
    quint16 m_port = 0;
};

} // namespace ldap_impl
