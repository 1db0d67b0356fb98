#pragma once

#include "self_registration/impl/email_address_verification_data.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace network_message_processor_impl {

// The pending verification codes of one request processing, in memory only, in the order of
// creation. At most one entry per user name and per e-mail address, and at most maxEntries in all
// (the oldest goes first); an entry lives for validityMillis after its creation, its last
// millisecond included. Main thread only.
class EmailAddressVerificationDataPool : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;

    static constexpr qint64 validityMillis = 300000;
    static constexpr int serviceIntervalMillis = 10000;
    // Peers ask for codes before they log in: their number stays bounded.
    static constexpr qsizetype maxEntries = 4096;

    // The clock gives UTC milliseconds since the epoch.
    explicit EmailAddressVerificationDataPool(QObject *parent = nullptr, Clock clock = Clock());

    // A fresh code for the name and address; it replaces every entry of either.
    EmailAddressVerificationData createData(const QString &userName, const QString &emailAddress);
    // The live entry of exactly this user name, or a null entry.
    EmailAddressVerificationData findDataByUserName(const QString &userName);

public slots:
    // Removes the expired entries.
    void service();

private:
    Clock m_clock;
    QList<EmailAddressVerificationData> m_entries;
    QTimer *m_timer = nullptr;
};

} // namespace network_message_processor_impl
