#pragma once

#include "values/ldap_attribute.h"

#include <QList>
#include <QObject>
#include <QString>

class Engine;
class LdapClient;

// One connection to the configured directory server that binds with one DN and password as
// soon as it is connected. Its users follow the bind through the client's stateChanged and
// state; the session does not retry.
class DirectoryServerSession : public QObject
{
    Q_OBJECT

public:
    // Connects at once to the host, port and TLS setting of the stored directory options.
    DirectoryServerSession(Engine *engine, const QString &dn, const QString &password,
                           QObject *parent);

    LdapClient *client() const { return m_client; }
    // The attributes of the user's directory entry; empty for an administrator session.
    const QList<LdapAttribute> &userAttributes() const { return m_userAttributes; }
    void setUserAttributes(const QList<LdapAttribute> &userAttributes);

public slots:
    void onClientStateChanged();

private:
    Engine *m_engine;
    QString m_dn;
    QString m_password;
    LdapClient *m_client;
    QList<LdapAttribute> m_userAttributes;
};
