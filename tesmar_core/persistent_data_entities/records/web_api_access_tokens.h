#pragma once

#include "records/web_api_access_token.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

// The web API tokens of all users, at most one per user, with a lookup by token bytes.
class WebApiAccessTokens
{
public:
    // Replaces the user's earlier token; a null token is refused and logged.
    void insert(const WebApiAccessToken &token);
    // -1 when no user has the token.
    qint64 userIdByToken(const QByteArray &token) const;
    // The user of a secret handed out; -1 when no user has its digest or the token has expired.
    qint64 userIdBySecret(const QByteArray &secret, qint64 nowUtcMillis) const;

    const QMap<qint64, WebApiAccessToken> &userIdToTokenMap() const { return m_userIdToTokenMap; }

    // False, logged, leaves *tokens as it was; a bad token inside a good list is skipped.
    static bool fromByteArray(const QByteArray &data, WebApiAccessTokens *tokens);
    // An empty set where the blob cannot be read.
    static WebApiAccessTokens fromByteArray(const QByteArray &data);
    QByteArray toByteArray() const;
    // The number of tokens only.
    QString toString() const;

private:
    QMap<qint64, WebApiAccessToken> m_userIdToTokenMap;
    QHash<QByteArray, qint64> m_tokenToUserIdMap;
};
