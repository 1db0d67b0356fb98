#pragma once

#include "messages/impl/ldap_message_dn_and_items_request.h"
#include "messages/impl/ldap_utils.h"
#include "values/ldap_modify_option.h"

namespace ldap_impl {

// The object's DN and its changes.
using LDAPMessageModifyRequest =
    LDAPMessageDnAndItemsRequest<6, LdapModifyOption, &LDAPUtils::ldapModifyOptionToAsn1Args>;

} // namespace ldap_impl
