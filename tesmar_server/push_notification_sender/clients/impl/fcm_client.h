#pragma once

#include "clients/impl/push_service_client.h"
#include "push_service_settings.h"

#include <QJsonObject>
#include <QUrl>

namespace push_notification_sender_impl {

// Delivers pushes to Android devices through the FCM HTTP v1 "messages:send" method: a
// content-free notification without encryption key, a data message holding only the
// encrypted content with one; calls always as data messages.
class FcmClient : public PushServiceClient
{
public:
    FcmClient(PushTokenManager *tokenManager, const PushServiceSettings &settings, QObject *parent);

    void send(const NudgePushNotification &notification) override;
    void send(const TextMessagePushNotification &notification) override;
    void send(const IncomingCallPushNotification &notification) override;

    // Posts the root object, whose one member is "message".
    void sendRequest(const QJsonObject &root);

private:
    void onNetworkReplyFinished(QNetworkReply *reply) override;

    const QUrl m_sendUrl;
};

} // namespace push_notification_sender_impl
