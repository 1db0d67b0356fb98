#pragma once

#include "asn1_arg_list.h"
#include "values/ldap_attribute.h"
#include "values/ldap_modify_option.h"
#include "values/ldap_result.h"

namespace ldap_impl {

class LDAPUtils
{
public:
    // Code, matched DN and diagnostic message; the null result when one cannot be read.
    static LdapResult asn1ArgsToLDAPResult(const Asn1ArgList &args);
    // The attribute's type and the SET of its values, the contents of its SEQUENCE.
    static Asn1ArgList ldapAttributeToAsn1Args(const LdapAttribute &attribute);
    // The operation as an ENUMERATED and the SEQUENCE of the attribute, the contents of a change.
    static Asn1ArgList ldapModifyOptionToAsn1Args(const LdapModifyOption &option);
    // The attribute description and the value, the contents of an AttributeValueAssertion.
    static Asn1ArgList attributeValueAssertionToAsn1Args(const QString &attributeDescription,
                                                         const LdapValue &assertionValue);
};

} // namespace ldap_impl
