#pragma once

#include "client/ldap_client_state.h"
#include "values/ldap_attribute.h"
#include "values/ldap_modify_option.h"
#include "values/ldap_search_parameters.h"
#include "values/ldap_value.h"

#include <QList>
#include <QObject>
#include <QString>

class LdapOperationResult;
class LdapSearchResults;

// An asynchronous LDAP client over one connection, plain or TLS from the start. Progress
// shows only through stateChanged() and the state read afterwards; calls made in the
// wrong state send nothing and return null. Result objects are children of the client.
class LdapClient : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Acts only in Disconnected.
    virtual void connect(const QString &host, quint16 port, bool useTls) = 0;
    // Acts only in Connected; the outcome is Bound or BindFailed.
    virtual void bind(const QString &dn, const QString &password) = 0;
    // Acts only in Bound and returns to Connected at once.
    virtual void unbind() = 0;
    // These act only in Bound.
    virtual LdapSearchResults *search(const LdapSearchParameters &parameters) = 0;
    virtual LdapOperationResult *add(const QString &entryDN,
                                     const QList<LdapAttribute> &attributes) = 0;
    virtual LdapOperationResult *deleteEntry(const QString &entryDN) = 0;
    virtual LdapOperationResult *compare(const QString &entryDN,
                                         const QString &attributeDescription,
                                         const LdapValue &assertionValue) = 0;
    // An empty new superior DN keeps the entry under its parent.
    virtual LdapOperationResult *modifyDN(const QString &entryDN, const QString &newRDN,
                                          bool deleteOldRDN, const QString &newSuperiorDN) = 0;
    virtual LdapOperationResult *modify(const QString &objectDN,
                                        const QList<LdapModifyOption> &options) = 0;
    virtual LdapClientState state() const = 0;

signals:
    void stateChanged();
};

LdapClient *createLdapClient(QObject *parent);

// How long name resolution and the TCP connection of clients created later may take,
// 15000 ms unless changed (tests shorten it).
void setLdapConnectTimeoutMillis(int millis);
