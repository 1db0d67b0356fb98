#include "records/web_api_access_token.h"

#include "values/arg_list.h"

#include <QCryptographicHash>
#include <QDebug>

WebApiAccessToken::WebApiAccessToken(qint64 userId, qint64 reservedValue, const QByteArray &token)
    : m_isNull(false)
    , m_userId(userId)
    , m_reservedValue(reservedValue)
    , m_token(token)
{
}

QByteArray WebApiAccessToken::digest(const QByteArray &secret)
{
    return QCryptographicHash::hash(secret, QCryptographicHash::Sha1);
}

bool WebApiAccessToken::isExpiredAt(qint64 utcMillis) const
{
    return m_reservedValue >= 0 && utcMillis > m_reservedValue;
}

WebApiAccessToken WebApiAccessToken::fromByteArray(const QByteArray &data)
{
    ArgList args;
    qint64 userId = 0;
    qint64 reservedValue = 0;
    QByteArray token;
    if (!ArgList::fromByteArray(data, &args) || !args.getInt64(0, &userId) ||
        !args.getInt64(1, &reservedValue) || !args.getByteArray(2, &token)) {
        qCritical() << "Wrong args";
        return WebApiAccessToken();
    }
    return WebApiAccessToken(userId, reservedValue, token);
}

QByteArray WebApiAccessToken::toByteArray() const
{
    if (m_isNull)
        return QByteArray();
    ArgList args;
    args.appendInt64(m_userId);
    args.appendInt64(m_reservedValue);
    args.appendByteArray(m_token);
    return args.toByteArray();
}
