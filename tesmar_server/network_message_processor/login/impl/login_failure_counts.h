#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QtGlobal>

#include <list>

namespace network_message_processor_impl {

// The recent failed logins of keys of one kind (user names or addresses), at most maxKeys of
// them: a new key beyond that pushes out the one whose last failure is the oldest. Each key
// keeps the times of its latest failures and the time before which its next delayed answer may
// not go out. Times are milliseconds of one monotonic clock. Main thread only.
class LoginFailureCounts
{
public:
    struct Entry {
        QByteArray key;
        // Ascending, at most the number given to addFailure.
        QList<qint64> failureMillis;
        qint64 nextAnswerMillis = 0;
    };

    explicit LoginFailureCounts(qsizetype maxKeys);
    LoginFailureCounts(const LoginFailureCounts &) = delete;
    LoginFailureCounts &operator=(const LoginFailureCounts &) = delete;

    // The key's entry, made when missing, with a failure at nowMillis added after the failures
    // of the window before it; only the latest maxFailures are kept. The entry stays valid
    // until the key is removed or pushed out.
    Entry &addFailure(const QByteArray &key, qint64 nowMillis, qint64 windowMillis,
                      qsizetype maxFailures);
    void remove(const QByteArray &key);

    qsizetype size() const { return m_entriesByKey.size(); }

private:
    using Entries = std::list<Entry>;

    qsizetype m_maxKeys;
    // The least recently failed first.
    Entries m_entries;
    QHash<QByteArray, Entries::iterator> m_entriesByKey;
};

} // namespace network_message_processor_impl
