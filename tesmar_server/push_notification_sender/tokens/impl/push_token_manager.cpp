#include "tokens/impl/push_token_manager.h"

#include "engine.h"
#include "logging/log_level_gate.h"
#include "server_properties/server_property_engine.h"
#include "server_properties/server_property_watcher.h"
#include "timers/green_timer.h"
#include "tokens/impl/push_tokens_reply.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace push_notification_sender_impl {

namespace {

constexpr qint64 kRefreshBeforeExpirationSeconds = 600;

// The address up to its query, without user name or password.
QString loggableAddress(const QUrl &url)
{
    const QString text = url.toString(QUrl::RemoveUserInfo);
    return text.left(text.indexOf(QLatin1Char('?')));
}

} // namespace

PushTokenManager::PushTokenManager(Engine *engine, const PushServiceSettings &settings,
                                   QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_networkAccessManager(new QNetworkAccessManager(this))
    , m_timer(new GreenTimer(this))
    , m_serviceUrl(settings.pushTokenServiceUrl())
    , m_checkIntervalMillis(settings.tokenCheckIntervalMillis())
    , m_clock(settings.clock())
{
    m_networkAccessManager->setAutoDeleteReplies(true);
    connect(m_timer, &GreenTimer::timeout, this, &PushTokenManager::checkTokens);
    auto *watcher =
        new ServerPropertyWatcher(ServerPropertyType::PushNotificationOptions, engine, this);
    connect(watcher, &ServerPropertyWatcher::serverPropertyChanged, this,
            &PushTokenManager::applyPushNotificationOptions);
    applyPushNotificationOptions();
}

void PushTokenManager::applyPushNotificationOptions()
{
    if (!m_engine->serverPropertyEngine()->pushNotificationOptions().isPushNotificationsEnabled()) {
        m_timer->stop();
        KELVO_DEBUG() << "Push notifications disabled.";
        return;
    }
    if (!isServiceConfigured()) {
        if (!m_isNotConfiguredLogged) {
            m_isNotConfiguredLogged = true;
            qWarning() << "No push token service address is configured. Push notifications for "
                          "mobile clients will not be sent.";
        }
        return;
    }
    m_timer->start(m_checkIntervalMillis);
    QTimer::singleShot(0, this, &PushTokenManager::requestTokens);
}

void PushTokenManager::requestTokens()
{
    QNetworkReply *reply = m_networkAccessManager->get(QNetworkRequest(m_serviceUrl));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onTokensReplyFinished(reply); });
}

void PushTokenManager::onTokensReplyFinished(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        qWarning().noquote().nospace()
            << "Can't access the pushtoken API at: " << '"'
            << loggableAddress(reply->request().url()) << '"'
            << ". Likely you need to open this address in the firewall."
            << " Push notifications for mobile clients will not work until this issue is "
               "resolved.";
        return;
    }
    PushTokensReply tokensReply;
    if (!PushTokensReply::fromJson(reply->readAll(), tokensReply))
        return;
    m_apnsToken = tokensReply.apnsToken();
    m_fcmToken = tokensReply.fcmToken();
    KELVO_DEBUG()
        << "Push tokens received successfully. Push notifications will work on Android and "
           "iOS devices.";
}

void PushTokenManager::checkTokens()
{
    if (m_apnsToken.isNull() ||
        secondsToExpiration(m_apnsToken) < kRefreshBeforeExpirationSeconds || m_fcmToken.isNull() ||
        secondsToExpiration(m_fcmToken) < kRefreshBeforeExpirationSeconds)
        requestTokens();
}

qint64 PushTokenManager::secondsToExpiration(const PushToken &token) const
{
    const QDateTime &expiration = token.expirationTime();
    if (!expiration.isValid())
        return 0;
    // Whole seconds, cut toward zero.
    return (expiration.toMSecsSinceEpoch() - m_clock()) / 1000;
}

} // namespace push_notification_sender_impl
