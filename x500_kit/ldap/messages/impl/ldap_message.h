#pragma once

#include "asn1_arg_list.h"
#include "asn1_tag.h"

#include <QByteArray>

#include <memory>

namespace ldap_impl {

// The base of the LDAP protocol messages. A null message has -1 as operation; a
// response that failed to decode is null but keeps its message id.
class LDAPMessage
{
public:
    virtual ~LDAPMessage() = default;

    bool isNull() const { return m_isNull; }
    // The number of the operation's [APPLICATION n] tag.
    qint32 protocolOp() const { return m_protocolOp; }
    qint32 messageId() const { return m_messageId; }

    // The message id and the operation, without the envelope; nothing for a null message.
    virtual QByteArray toByteArray() const;
    virtual Asn1Tag protocolOpTag() const;
    virtual Asn1ArgList protocolOpArgs() const = 0;

    // Reads the contents of one received envelope: a response of its class, or nullptr for
    // bytes that are no readable response.
    static std::unique_ptr<LDAPMessage> createFromByteArray(const QByteArray &bytes);

protected:
    LDAPMessage(qint32 protocolOp, qint32 messageId);
    LDAPMessage(const LDAPMessage &) = default;
    LDAPMessage &operator=(const LDAPMessage &) = default;

    // Marks a response whose contents could not be read.
    void setNull();
    // The message id followed by the operation with the given contents.
    QByteArray encode(const QByteArray &protocolOpContents) const;

private:
    bool m_isNull = false;
    qint32 m_protocolOp;
    qint32 m_messageId;
};

} // namespace ldap_impl
