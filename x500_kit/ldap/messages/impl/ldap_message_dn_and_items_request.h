#pragma once

#include "messages/impl/ldap_message.h"

#include <QList>
#include <QString>

namespace ldap_impl {

// A request made of one DN and a list of items, each item one SEQUENCE with the contents that
// itemArgs gives: the operation's contents are the DN as an OCTET STRING, then the SEQUENCE of
// the items.
template <qint32 Op, class Item, Asn1ArgList (*itemArgs)(const Item &)>
class LDAPMessageDnAndItemsRequest : public LDAPMessage
{
public:
    static constexpr qint32 ProtocolOp = Op;

    LDAPMessageDnAndItemsRequest(qint32 messageId, const QString &dn, const QList<Item> &items)
        : LDAPMessage(ProtocolOp, messageId)
        , m_dn(dn)
        , m_items(items)
    {
    }

    Asn1ArgList protocolOpArgs() const override
    {
        Asn1ArgList items;
        for (const Item &item : m_items)
            items.appendSequence(itemArgs(item));
        Asn1ArgList args;
        args.appendOctetString(m_dn);
        args.appendSequence(items);
        return args;
    }

private:
    QString m_dn;
    QList<Item> m_items;
};

} // namespace ldap_impl
