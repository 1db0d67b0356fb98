#include "tokens/impl/push_tokens_reply.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace push_notification_sender_impl {

namespace {

// Expiry times from the service are kept between the epoch and the end of year 9999, so that
// the time left to them can be counted without overflow.
constexpr qint64 kMaxExpirationSeconds = Q_INT64_C(253402300799);

// Null for a missing, non-object or empty member.
PushToken tokenFromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    if (object.isEmpty())
        return PushToken();
    const qint64 seconds = qBound<qint64>(
        0, object.value(QLatin1String("expiration_time")).toInteger(), kMaxExpirationSeconds);
    return PushToken(object.value(QLatin1String("access_token")).toString().toUtf8(),
                     QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
}

} // namespace

bool PushTokensReply::fromJson(const QByteArray &body, PushTokensReply &reply)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCritical() << "Invalid json" << parseError.errorString();
        return false;
    }
    const QJsonObject root = document.object();
    const QJsonObject tokens = root.value(QLatin1String("tokens")).toObject();
    if (!tokens.isEmpty()) {
        reply.m_fcmToken = tokenFromJson(tokens.value(QLatin1String("fcm")));
        reply.m_apnsToken = tokenFromJson(tokens.value(QLatin1String("apns")));
    }
    const QJsonObject serverError = root.value(QLatin1String("server_error")).toObject();
    if (!serverError.isEmpty()) {
        const int code = serverError.value(QLatin1String("code")).toInt();
        if ((code >= 0 && code <= 5) || code == 100) {
            reply.m_serverErrorCode = quint8(code);
        } else {
            qCritical() << "Unhandled case:" << code;
            reply.m_serverErrorCode = 100;
        }
        reply.m_serverErrorDetails = serverError.value(QLatin1String("details")).toString();
    }
    return true;
}

} // namespace push_notification_sender_impl
