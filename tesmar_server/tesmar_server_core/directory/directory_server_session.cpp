/*
 * Opens one directory connection from the stored options as soon as it is built and lets the
 * client's state changes drive the rest. Connected leads to the bind; the other handled states are
 * just logged, so the outcome is read from the client.
 */
#include "directory/directory_server_session.h"

#include "client/ldap_client.h"
#include "engine.h"
#include "logging/log_level_gate.h"
#include "server_properties/server_property_engine.h"

#include <QDebug>

DirectoryServerSession::DirectoryServerSession(Engine *engine, const QString &dn,
                                               const QString &password, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_dn(dn)
    , m_password(password)
    , m_client(createLdapClient(this))
{
    // Hooked up before connect() is called, so that a state change raised during that call still
    // reaches the slot.
    connect(m_client, &LdapClient::stateChanged, this,
            &DirectoryServerSession::onClientStateChanged);
    const DirectoryServerOptions options =
        m_engine->serverPropertyEngine()->directoryServerOptions();
    m_client->connect(options.hostPort().host(), options.hostPort().port(), options.isSslEnabled());
}

void DirectoryServerSession::setUserAttributes(const QList<LdapAttribute> &userAttributes)
{
    m_userAttributes = userAttributes;
}

void DirectoryServerSession::onClientStateChanged()
{
    switch (m_client->state()) {
    case LdapClientState::Disconnected:
    case LdapClientState::SocketError:
        KELVO_DEBUG() << "Directory Server communication failure, DN: " << m_dn;
        break;
    // The bind has to wait for this state. Log lines here carry the DN but not the password.
    case LdapClientState::Connected:
        KELVO_DEBUG() << "Directory Server binding, DN: " << m_dn;
        m_client->bind(m_dn, m_password);
        break;
    case LdapClientState::Bound:
        KELVO_DEBUG() << "Directory Server binding success, DN: " << m_dn;
        break;
    case LdapClientState::BindFailed:
        qWarning() << "Directory Server binding failure, DN: " << m_dn;
        break;
    }
}
