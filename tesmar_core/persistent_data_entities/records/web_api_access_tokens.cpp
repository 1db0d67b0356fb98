#include "records/web_api_access_tokens.h"

#include "util/to_string_builder.h"
#include "values/arg_list.h"

#include <QDebug>

void WebApiAccessTokens::insert(const WebApiAccessToken &token)
{
    if (token.isNull()) {
        qCritical() << "token.isNull()";
        return;
    }
    const auto previous = m_userIdToTokenMap.constFind(token.userId());
    if (previous != m_userIdToTokenMap.cend())
        m_tokenToUserIdMap.remove(previous->token());
    m_userIdToTokenMap.insert(token.userId(), token);
    m_tokenToUserIdMap.insert(token.token(), token.userId());
}

qint64 WebApiAccessTokens::userIdByToken(const QByteArray &token) const
{
    return m_tokenToUserIdMap.value(token, -1);
}

qint64 WebApiAccessTokens::userIdBySecret(const QByteArray &secret, qint64 nowUtcMillis) const
{
    const qint64 userId = userIdByToken(WebApiAccessToken::digest(secret));
    if (userId == -1 || m_userIdToTokenMap.value(userId).isExpiredAt(nowUtcMillis))
        return -1;
    return userId;
}

bool WebApiAccessTokens::fromByteArray(const QByteArray &data, WebApiAccessTokens *tokens)
{
    ArgList args;
    if (!ArgList::fromByteArray(data, &args)) {
        qCritical() << "Wrong args";
        return false;
    }
    WebApiAccessTokens result;
    for (qint64 i = 0; i < args.count(); ++i) {
        QByteArray tokenData;
        if (!args.getByteArray(i, &tokenData)) {
            qCritical() << "Wrong args";
            return false;
        }
        const WebApiAccessToken token = WebApiAccessToken::fromByteArray(tokenData);
        if (!token.isNull())
            result.insert(token);
    }
    *tokens = result;
    return true;
}

WebApiAccessTokens WebApiAccessTokens::fromByteArray(const QByteArray &data)
{
    WebApiAccessTokens tokens;
    fromByteArray(data, &tokens);
    return tokens;
}

QByteArray WebApiAccessTokens::toByteArray() const
{
    ArgList args;
    for (const WebApiAccessToken &token : m_userIdToTokenMap)
        args.appendByteArray(token.toByteArray());
    return args.toByteArray();
}

QString WebApiAccessTokens::toString() const
{
    ToStringBuilder builder(QStringLiteral("WebApiAccessTokens"));
    builder.add(QStringLiteral("m_userIdToTokenMap.size()"), qint64(m_userIdToTokenMap.size()));
    return builder.toString();
}
