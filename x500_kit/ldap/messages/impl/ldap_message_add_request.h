#pragma once

#include "messages/impl/ldap_message_dn_and_items_request.h"
#include "messages/impl/ldap_utils.h"
#include "values/ldap_attribute.h"

namespace ldap_impl {

// The entry's DN and its attributes.
using LDAPMessageAddRequest =
    LDAPMessageDnAndItemsRequest<8, LdapAttribute, &LDAPUtils::ldapAttributeToAsn1Args>;

} // namespace ldap_impl
