#pragma once

#include "clients/impl/push_service_client.h"
#include "push_service_settings.h"

#include <QJsonObject>
#include <QString>

namespace push_notification_sender_impl {

// Delivers pushes to iOS devices over HTTP/2: alert pushes with a content-free text (the
// content only encrypted), VoIP pushes for calls.
class ApnsClient : public PushServiceClient
{
public:
    ApnsClient(PushTokenManager *tokenManager, const PushServiceSettings &settings,
               QObject *parent);

    void send(const NudgePushNotification &notification) override;
    void send(const TextMessagePushNotification &notification) override;
    void send(const IncomingCallPushNotification &notification) override;

    // A device token that is not hexadecimal text is dropped with a warning.
    void sendRequest(const QString &pushType, const QString &topic, const QString &deviceToken,
                     const QJsonObject &payload, bool useProductionEndpoint);

private:
    void onNetworkReplyFinished(QNetworkReply *reply) override;

    const QString m_productionUrl;
    const QString m_sandboxUrl;
    const QString m_clientApplicationId;
    const QString m_voipTopic;
};

} // namespace push_notification_sender_impl
