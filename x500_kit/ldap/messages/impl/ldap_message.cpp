#include "messages/impl/ldap_message.h"

#include "asn1_length.h"

#include <QDebug>

namespace ldap_impl {

LDAPMessage::LDAPMessage(qint32 protocolOp, qint32 messageId)
    : m_protocolOp(protocolOp)
    , m_messageId(messageId)
{
}

void LDAPMessage::setNull()
{
    m_isNull = true;
    m_protocolOp = -1;
}

Asn1Tag LDAPMessage::protocolOpTag() const
{
    return Asn1Tag(Asn1TagClass::Application, Asn1TagForm::Constructed, quint32(m_protocolOp));
}

QByteArray LDAPMessage::toByteArray() const
{
    return encode(protocolOpArgs().toByteArray());
}

QByteArray LDAPMessage::encode(const QByteArray &protocolOpContents) const
{
    if (m_isNull)
        return QByteArray();
    Asn1ArgList messageId;
    messageId.appendInteger(m_messageId);
    return messageId.toByteArray() + protocolOpTag().toByteArray() +
           Asn1Length(quint32(protocolOpContents.size())).toByteArray() + protocolOpContents;
}

std::unique_ptr<LDAPMessage> LDAPMessage::createFromByteArray(const QByteArray &bytes,
                                                              ResponseFactory createResponse)
{
    Asn1ArgList message;
    if (!Asn1ArgList::fromByteArray(bytes, &message))
        return nullptr;
    // Controls after the operation are not read.
    qint32 messageId = 0;
    if (!message.getInteger(0, &messageId))
        return nullptr;
    QByteArray protocolOp;
    if (!message.getElement(1, true, &protocolOp))
        return nullptr;
    const QByteArray protocolOpElement = protocolOp;
    const Asn1Tag tag = Asn1Tag::takeFromByteArray(protocolOp);
    if (tag.isNull() || Asn1Length::takeFromByteArray(protocolOp).isNull())
        return nullptr;
    Asn1ArgList args;
    if (!Asn1ArgList::fromByteArray(protocolOp, &args))
        return nullptr;
    if (tag.tagClass() == Asn1TagClass::Application) {
        if (std::unique_ptr<LDAPMessage> response = createResponse(tag.number(), messageId, args))
            return response;
    }
    qCritical() << "Unhandled LDAPMessage:" << protocolOpElement;
    return nullptr;
}

} // namespace ldap_impl
