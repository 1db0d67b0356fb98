#include "clients/impl/apns_client.h"

#include "clients/impl/push_request_poster.h"
#include "logging/log_level_gate.h"
#include "payloads/impl/push_payload_encoding.h"
#include "records/incoming_call_push_notification.h"
#include "records/nudge_push_notification.h"
#include "records/text_message_push_notification.h"
#include "tokens/impl/push_token_manager.h"

#include <QDebug>
#include <QHttp2Configuration>
#include <QNetworkReply>
#include <QUuid>

#include <algorithm>

namespace push_notification_sender_impl {

namespace {

// Device tokens are bytes in hexadecimal; anything else could change the request's path.
constexpr qsizetype kMaxDeviceTokenLength = 200;

bool isHexDeviceToken(const QString &deviceToken)
{
    return !deviceToken.isEmpty() && deviceToken.size() <= kMaxDeviceTokenLength &&
           std::all_of(deviceToken.begin(), deviceToken.end(), [](QChar c) {
               return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                      (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                      (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
           });
}

// The "aps" member of a visible push with a content-free text.
QJsonObject aps(const QString &body, const QString &sound, const QString &category)
{
    return QJsonObject{
        {QStringLiteral("alert"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Tesmar")},
                                              {QStringLiteral("body"), body}}},
        {QStringLiteral("sound"), sound},
        {QStringLiteral("mutable-content"), 1},
        {QStringLiteral("category"), category}};
}

// A text message or nudge: the "aps" member and, with a key, the encrypted content.
template <typename Notification>
QJsonObject alertPayload(const Notification &notification, const QJsonObject &aps)
{
    QJsonObject payload{{QStringLiteral("aps"), aps}};
    const QByteArray &key = notification.pushNotificationEncryptionKey();
    if (!key.isEmpty()) {
        const QJsonObject inner{
            {QStringLiteral("title"), notification.title()},
            {QStringLiteral("body"), notification.body()},
            {QStringLiteral("sound"), aps.value(QLatin1String("sound"))},
            {QStringLiteral("userId"), pushIdText(notification.userId())},
            {QStringLiteral("roomId"), pushIdText(notification.roomId())},
            {QStringLiteral("serverId"), pushServerIdText(notification.serverId())}};
        payload.insert(QStringLiteral("tesmar.message"), encryptedPushPayload(inner, key));
    }
    return payload;
}

} // namespace

ApnsClient::ApnsClient(PushTokenManager *tokenManager, const PushServiceSettings &settings,
                       QObject *parent)
    : PushServiceClient(tokenManager, parent)
    , m_productionUrl(settings.apnsProductionUrl())
    , m_sandboxUrl(settings.apnsSandboxUrl())
    , m_clientApplicationId(settings.clientApplicationId())
    , m_voipTopic(settings.clientApplicationId() + QStringLiteral(".voip"))
{
}

void ApnsClient::send(const TextMessagePushNotification &notification)
{
    KELVO_DEBUG() << "Sending push notification for iOS device...";
    QJsonObject messageAps = aps(QStringLiteral("You have a new message"),
                                 QStringLiteral("default"), QStringLiteral("message"));
    messageAps.insert(QStringLiteral("badge"), notification.badge());
    sendRequest(QStringLiteral("alert"), m_clientApplicationId, notification.clientDeviceToken(),
                alertPayload(notification, messageAps),
                notification.isClientSignedByProductionCertificate());
}

void ApnsClient::send(const NudgePushNotification &notification)
{
    KELVO_DEBUG() << "Sending nudge push notification for iOS device...";
    sendRequest(
        QStringLiteral("alert"), m_clientApplicationId, notification.clientDeviceToken(),
        alertPayload(notification, aps(QStringLiteral("Someone is calling you"),
                                       QStringLiteral("nudge.wav"), QStringLiteral("nudge"))),
        notification.isClientSignedByProductionCertificate());
}

void ApnsClient::send(const IncomingCallPushNotification &notification)
{
    const QByteArray &key = notification.pushNotificationEncryptionKey();
    // The caller's name is not part of the encrypted call payload.
    const QJsonObject payload =
        key.isEmpty() ? incomingCallKitMembers(notification)
                      : QJsonObject{{QStringLiteral("tesmar.call"),
                                     encryptedPushPayload(incomingCallIds(notification), key)}};
    sendRequest(QStringLiteral("voip"), m_voipTopic, notification.clientDeviceToken(), payload,
                notification.isClientSignedByProductionCertificate());
}

void ApnsClient::sendRequest(const QString &pushType, const QString &topic,
                             const QString &deviceToken, const QJsonObject &payload,
                             bool useProductionEndpoint)
{
    if (!tokenManager()->isServiceConfigured())
        return;
    if (!isHexDeviceToken(deviceToken)) {
        qWarning() << "Dropped push notification for iOS device: the device token of"
                   << deviceToken.size() << "characters is not hexadecimal text.";
        return;
    }
    QNetworkRequest request(QUrl((useProductionEndpoint ? m_productionUrl : m_sandboxUrl) +
                                 QStringLiteral("/3/device/") + deviceToken));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    request.setHttp2Configuration(QHttp2Configuration());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    setBearerToken(request, "authorization", "bearer", tokenManager()->apnsAccessToken());
    request.setRawHeader("apns-id", QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
    request.setRawHeader("apns-push-type", pushType.toUtf8());
    request.setRawHeader("apns-expiration", "0");
    request.setRawHeader("apns-priority", "10");
    request.setRawHeader("apns-topic", topic.toUtf8());
    post(request, payload);
}

void ApnsClient::onNetworkReplyFinished(QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::NoError)
        return;
    qWarning() << "Unable to send push notification to iOS device. " << reply->errorString()
               << " ( " << reply->error() << " )"
               << "\n"
               << reply->readAll();
}

} // namespace push_notification_sender_impl
