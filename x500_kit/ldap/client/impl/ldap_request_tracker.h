#pragma once

#include "client/ldap_client_state.h"
#include "client/ldap_request_state.h"
#include "messages/impl/ldap_message.h"

#include <QObject>

#include <utility>

class LdapClient;

namespace ldap_impl {

// The shared part of the result objects: a child of the client that follows its state
// and picks the received messages with its message id. The client hands both on.
template <typename Interface> class LDAPRequestTracker : public Interface
{
public:
    LdapClient *client() const override { return m_client; }
    LdapRequestState state() const override { return m_state; }

    // Called by the client on each change of its state.
    void onClientStateChanged(LdapClientState clientState)
    {
        if (m_state != LdapRequestState::InProgress)
            return;
        switch (clientState) {
        case LdapClientState::Disconnected:
        case LdapClientState::BindFailed:
        case LdapClientState::SocketError:
            m_state = LdapRequestState::Failed;
            emit this->stateChanged();
            break;
        case LdapClientState::Connected:
        case LdapClientState::Bound:
            break;
        }
    }

    // Called by the client with every received message.
    void onNewLDAPMessage(const LDAPMessage &message)
    {
        if (message.messageId() != m_messageId)
            return;
        if (!message.isNull()) {
            onResponse(message);
            return;
        }
        // Results missing from an unreadable message must not pass for a complete answer.
        m_hasUnreadableResponse = true;
        if (m_state == LdapRequestState::InProgress) {
            m_state = LdapRequestState::Failed;
            emit this->stateChanged();
        }
    }

protected:
    // The parent is the client itself.
    template <typename... InterfaceArgs>
    LDAPRequestTracker(LdapClient *client, QObject *parent, qint32 messageId,
                       InterfaceArgs &&...args)
        : Interface(std::forward<InterfaceArgs>(args)..., parent)
        , m_client(client)
        , m_messageId(messageId)
    {
    }

    // A readable message with this request's id.
    virtual void onResponse(const LDAPMessage &message) = 0;

    // The final response arrived: Done, also after a failure of the client, but not after
    // a response that could not be read.
    void finish()
    {
        if (m_state == LdapRequestState::Done || m_hasUnreadableResponse)
            return;
        m_state = LdapRequestState::Done;
        emit this->stateChanged();
    }

private:
    LdapClient *m_client;
    qint32 m_messageId;
    LdapRequestState m_state = LdapRequestState::InProgress;
    bool m_hasUnreadableResponse = false;
};

} // namespace ldap_impl
