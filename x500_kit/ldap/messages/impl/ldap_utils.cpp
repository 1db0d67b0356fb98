#include "messages/impl/ldap_utils.h"

#include <QDebug>

namespace ldap_impl {

LdapResult LDAPUtils::asn1ArgsToLDAPResult(const Asn1ArgList &args)
{
    qint32 value = 0;
    QString dn;
    QString diagnosticMessage;
    LdapResultCode code;
    if (!args.getEnumerated(0, &value) || !args.getString(1, &dn) ||
        !args.getString(2, &diagnosticMessage) || !LdapResultCode::fromInt(value, &code)) {
        qCritical() << "Wrong args.";
        return LdapResult();
    }
    return LdapResult(code, dn, diagnosticMessage);
}

Asn1ArgList LDAPUtils::ldapAttributeToAsn1Args(const LdapAttribute &attribute)
{
    Asn1ArgList values;
    for (const LdapValue &value : attribute.values())
        values.appendOctetString(value.toByteArray());
    Asn1ArgList args;
    args.appendOctetString(attribute.type());
    args.appendSet(values);
    return args;
}

Asn1ArgList LDAPUtils::ldapModifyOptionToAsn1Args(const LdapModifyOption &option)
{
    Asn1ArgList change;
    change.appendEnumerated(qint32(option.operation()));
    change.appendSequence(ldapAttributeToAsn1Args(option.attribute()));
    return change;
}

Asn1ArgList LDAPUtils::attributeValueAssertionToAsn1Args(const QString &attributeDescription,
                                                         const LdapValue &assertionValue)
{
    Asn1ArgList args;
    args.appendOctetString(attributeDescription);
    args.appendOctetString(assertionValue.toByteArray());
    return args;
}

} // namespace ldap_impl
