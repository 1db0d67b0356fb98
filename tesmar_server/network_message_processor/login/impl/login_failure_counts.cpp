/*
 * Keeps failure times per key in a list ordered by last failure, with a hash from each key to its
 * list node, so that lookup, reordering and eviction need no search through the list. The two must
 * change together, since the hash holds iterators into the list.
 */
#include "login/impl/login_failure_counts.h"

namespace network_message_processor_impl {

LoginFailureCounts::LoginFailureCounts(qsizetype maxKeys)
    : m_maxKeys(maxKeys)
{
}

LoginFailureCounts::Entry &LoginFailureCounts::addFailure(const QByteArray &key, qint64 nowMillis,
                                                          qint64 windowMillis,
                                                          qsizetype maxFailures)
{
    auto found = m_entriesByKey.find(key);
    if (found != m_entriesByKey.end()) {
        // The latest failure goes last.
        m_entries.splice(m_entries.end(), m_entries, found.value());
    } else {
        // The hash entry goes first, because its key is read from the list node that is removed
        // next.
        while (!m_entries.empty() && m_entriesByKey.size() >= m_maxKeys) {
            m_entriesByKey.remove(m_entries.front().key);
            m_entries.pop_front();
        }
        m_entries.push_back(Entry{key, {}, 0});
        found = m_entriesByKey.insert(key, std::prev(m_entries.end()));
    }
    Entry &entry = *found.value();
    // A failure exactly windowMillis old is dropped too: at 1000000 with a window of 900000, times
    // up to 100000 go.
    entry.failureMillis.removeIf(
        [&](qint64 failureMillis) { return failureMillis <= nowMillis - windowMillis; });
    entry.failureMillis.append(nowMillis);
    if (entry.failureMillis.size() > maxFailures)
        entry.failureMillis.remove(0, entry.failureMillis.size() - maxFailures);
    return entry;
}

void LoginFailureCounts::remove(const QByteArray &key)
{
    const auto found = m_entriesByKey.constFind(key);
    if (found == m_entriesByKey.constEnd())
        return;
    // The list node is erased while the hash entry that holds its iterator still exists.
    m_entries.erase(found.value());
    m_entriesByKey.erase(found);
}

} // namespace network_message_processor_impl
