#include "options/push_notification_options.h"

#include "util/to_string_builder.h"
#include "values/arg_list.h"
#include "values/arg_reader.h"

#include <QDebug>

PushNotificationOptions::PushNotificationOptions(bool isPushNotificationsEnabled)
    : m_isNull(false)
    , m_isPushNotificationsEnabled(isPushNotificationsEnabled)
{
}

const PushNotificationOptions &PushNotificationOptions::defaultOptions()
{
    static const PushNotificationOptions options = [] {
        PushNotificationOptions result;
        result.m_isNull = false;
        result.m_isPushNotificationsEnabled = true;
        return result;
    }();
    return options;
}

PushNotificationOptions PushNotificationOptions::fromByteArray(const QByteArray &data)
{
    ArgReader reader(data);
    const bool isPushNotificationsEnabled = reader.readBool();
    if (reader.hasError()) {
        qCritical() << reader.errorText();
        return PushNotificationOptions();
    }
    PushNotificationOptions options;
    options.m_isNull = false;
    options.m_isPushNotificationsEnabled = isPushNotificationsEnabled;
    return options;
}

QByteArray PushNotificationOptions::toByteArray() const
{
    ArgList args;
    args.appendBool(m_isPushNotificationsEnabled);
    return args.toByteArray();
}

QString PushNotificationOptions::toString() const
{
    ToStringBuilder builder(QStringLiteral("PushNotificationOptions"));
    builder.add(QStringLiteral("m_isNull"), m_isNull);
    builder.add(QStringLiteral("m_isPushNotificationsEnabled"), m_isPushNotificationsEnabled);
    return builder.toString();
}
