#pragma once

#include <QByteArray>
#include <QString>

// Whether the server sends push notifications to mobile devices.
class PushNotificationOptions
{
public:
    // The null record.
    PushNotificationOptions() = default;
    explicit PushNotificationOptions(bool isPushNotificationsEnabled);

    static const PushNotificationOptions &defaultOptions();

    bool isNull() const { return m_isNull; }
    bool isPushNotificationsEnabled() const { return m_isPushNotificationsEnabled; }

    // An unreadable blob (an empty one too) is logged and gives the null record.
    static PushNotificationOptions fromByteArray(const QByteArray &data);
    // Written whatever the null flag.
    QByteArray toByteArray() const;
    QString toString() const;

private:
    bool m_isNull = true;
    bool m_isPushNotificationsEnabled = false;
};
