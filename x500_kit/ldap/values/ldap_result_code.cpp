#include "values/ldap_result_code.h"

bool LdapResultCode::fromInt(int value, LdapResultCode *code)
{
    if (!checkListed(value, KELVO_LOG_HERE, "Unexpected value:"))
        return false;
    *code = LdapResultCode(Value(value));
    return true;
}

QString LdapResultCode::toString() const
{
    return QStringLiteral("%1 (%2)").arg(name()).arg(int(m_value));
}
