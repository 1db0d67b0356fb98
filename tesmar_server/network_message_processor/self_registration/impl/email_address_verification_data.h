#pragma once

#include <QString>
#include <QtGlobal>

namespace network_message_processor_impl {

// One pending e-mail address verification code.
class EmailAddressVerificationData
{
public:
    // No entry: the result of a lookup that found none.
    EmailAddressVerificationData() = default;
    EmailAddressVerificationData(const QString &userName, const QString &emailAddress,
                                 const QString &verificationCode, qint64 creationUtcMillis)
        : m_isNull(false)
        , m_userName(userName)
        , m_emailAddress(emailAddress)
        , m_verificationCode(verificationCode)
        , m_creationUtcMillis(creationUtcMillis)
    {
    }

    bool isNull() const { return m_isNull; }
    const QString &userName() const { return m_userName; }
    const QString &emailAddress() const { return m_emailAddress; }
    const QString &verificationCode() const { return m_verificationCode; }
    qint64 creationUtcMillis() const { return m_creationUtcMillis; }

    // A live entry whose three texts equal these exactly.
    bool matches(const QString &userName, const QString &emailAddress,
                 const QString &verificationCode) const
    {
        return !m_isNull && m_userName == userName && m_emailAddress == emailAddress &&
               m_verificationCode == verificationCode;
    }

private:
    bool m_isNull = true;
    QString m_userName;
    QString m_emailAddress;
    QString m_verificationCode;
    qint64 m_creationUtcMillis = 0;
};

} // namespace network_message_processor_impl
