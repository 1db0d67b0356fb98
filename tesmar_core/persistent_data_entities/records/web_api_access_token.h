#pragma once

#include <QByteArray>
#include <QtGlobal>

// One user's web API token in its stored form (the digest of the secret handed out).
class WebApiAccessToken
{
public:
    // The null token.
    WebApiAccessToken() = default;
    WebApiAccessToken(qint64 userId, qint64 reservedValue, const QByteArray &token);

    bool isNull() const { return m_isNull; }
    qint64 userId() const { return m_userId; }
    // The expiry in UTC milliseconds; a negative value never expires.
    qint64 reservedValue() const { return m_reservedValue; }
    const QByteArray &token() const { return m_token; }

    // The stored form of a secret: its SHA-1 digest.
    static QByteArray digest(const QByteArray &secret);
    bool isExpiredAt(qint64 utcMillis) const;

    // A null token, logged, when the blob cannot be read.
    static WebApiAccessToken fromByteArray(const QByteArray &data);
    // Empty for the null token.
    QByteArray toByteArray() const;

private:
    bool m_isNull = true;
    qint64 m_userId = 0;
    qint64 m_reservedValue = 0;
    QByteArray m_token;
};
