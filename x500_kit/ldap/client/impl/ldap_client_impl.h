#pragma once

#include "client/ldap_client.h"

#include <QByteArray>

namespace ldap_impl {

class LDAPMessage;
class LDAPSocket;

class LDAPClientImpl : public LdapClient
{
    Q_OBJECT

public:
    explicit LDAPClientImpl(QObject *parent);

    void connect(const QString &host, quint16 port, bool useTls) override;
    void bind(const QString &dn, const QString &password) override;
    void unbind() override;
    LdapSearchResults *search(const LdapSearchParameters &parameters) override;
    LdapOperationResult *add(const QString &entryDN,
                             const QList<LdapAttribute> &attributes) override;
    LdapOperationResult *deleteEntry(const QString &entryDN) override;
    LdapOperationResult *compare(const QString &entryDN, const QString &attributeDescription,
                                 const LdapValue &assertionValue) override;
    LdapOperationResult *modifyDN(const QString &entryDN, const QString &newRDN, bool deleteOldRDN,
                                  const QString &newSuperiorDN) override;
    LdapOperationResult *modify(const QString &objectDN,
                                const QList<LdapModifyOption> &options) override;
    LdapClientState state() const override { return m_state; }

    // The id of the next request, 1 unless changed (tests start elsewhere); ids run from 1
    // to the highest qint32 and then start at 1 again, so values below 1 are taken as 1.
    void setNextMessageId(qint32 messageId);

signals:
    // Every received message; listeners copy what they keep.
    void newLDAPMessage(const ldap_impl::LDAPMessage &message);

private slots:
    void onSocketReady();
    void onSocketError();
    void onSocketDisconnected();
    void onSocketReadyRead();
    void onNewLDAPMessage(const ldap_impl::LDAPMessage &message);

private:
    void setState(LdapClientState state);
    qint32 takeMessageId();
    // The result object of the request with the id, following this client.
    template <typename Result, typename... ResultArgs>
    Result *track(qint32 messageId, const ResultArgs &...args);
    void write(const LDAPMessage &message);
    // SocketError for good: the socket's signals cut, the buffer emptied.
    void fail(bool closeConnection);

    LdapClientState m_state = LdapClientState::Disconnected;
    LDAPSocket *m_socket;
    QByteArray m_receiveBuffer;
    qint32 m_nextMessageId = 1;
};

} // namespace ldap_impl
