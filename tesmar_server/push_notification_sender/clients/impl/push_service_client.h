#pragma once

#include <QObject>

class IncomingCallPushNotification;
class NudgePushNotification;
class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class TextMessagePushNotification;

namespace push_notification_sender_impl {

class PushTokenManager;

// A client of one push service: it sends each kind of push in the service's form, posting
// through a network access manager of its own that deletes the replies once handled.
class PushServiceClient : public QObject
{
public:
    virtual void send(const NudgePushNotification &notification) = 0;
    virtual void send(const TextMessagePushNotification &notification) = 0;
    virtual void send(const IncomingCallPushNotification &notification) = 0;

protected:
    PushServiceClient(PushTokenManager *tokenManager, QObject *parent);

    PushTokenManager *tokenManager() const { return m_tokenManager; }
    // Posts the payload as indented JSON text; onNetworkReplyFinished gets the finished reply.
    void post(const QNetworkRequest &request, const QJsonObject &payload);
    virtual void onNetworkReplyFinished(QNetworkReply *reply) = 0;

private:
    QNetworkAccessManager *m_networkAccessManager;
    PushTokenManager *m_tokenManager;
};

} // namespace push_notification_sender_impl
