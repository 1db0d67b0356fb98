#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <memory>

class Asn1ArgList;

namespace ldap_impl {

class LDAPMessage;

// Reads received messages into the response classes.
class LDAPMessageDecoder
{
public:
    LDAPMessageDecoder() = delete;

    // Reads the contents of one received envelope: a response of its class, or nullptr for
    // bytes that are no readable response.
    static std::unique_ptr<LDAPMessage> createFromByteArray(const QByteArray &bytes);

private:
    static std::unique_ptr<LDAPMessage> createResponse(quint32 protocolOp, qint32 messageId,
                                                       const Asn1ArgList &args);
};

} // namespace ldap_impl
