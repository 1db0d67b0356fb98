#include "self_registration/impl/email_address_verification_data_pool.h"

#include "util/random_util.h"

#include <QDateTime>
#include <QTimer>

namespace network_message_processor_impl {

namespace {

constexpr int kVerificationCodeBytes = 8;

QString generateVerificationCode()
{
    return QString::fromLatin1(generateRandomBytes(kVerificationCodeBytes).toHex()).toUpper();
}

} // namespace

EmailAddressVerificationDataPool::EmailAddressVerificationDataPool(QObject *parent, Clock clock)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : Clock(&QDateTime::currentMSecsSinceEpoch))
    , m_timer(new QTimer(this))
{
    // Lookups check the age themselves; the sweep only frees what nobody asks for again.
    m_timer->setInterval(serviceIntervalMillis);
    connect(m_timer, &QTimer::timeout, this, &EmailAddressVerificationDataPool::service);
    m_timer->start();
}

EmailAddressVerificationData
EmailAddressVerificationDataPool::createData(const QString &userName, const QString &emailAddress)
{
    service();
    m_entries.removeIf([&](const EmailAddressVerificationData &entry) {
        return entry.userName() == userName || entry.emailAddress() == emailAddress;
    });
    if (m_entries.size() >= maxEntries)
        m_entries.remove(0, m_entries.size() - maxEntries + 1);
    m_entries.append(EmailAddressVerificationData(userName, emailAddress,
                                                  generateVerificationCode(), m_clock()));
    return m_entries.constLast();
}

EmailAddressVerificationData
EmailAddressVerificationDataPool::findDataByUserName(const QString &userName)
{
    service();
    for (const EmailAddressVerificationData &entry : std::as_const(m_entries)) {
        if (entry.userName() == userName)
            return entry;
    }
    return EmailAddressVerificationData();
}

void EmailAddressVerificationDataPool::service()
{
    const qint64 now = m_clock();
    m_entries.removeIf([now](const EmailAddressVerificationData &entry) {
        return entry.creationUtcMillis() + validityMillis < now;
    });
}

} // namespace network_message_processor_impl
