#pragma once

#include "storage_cache.h"
#include "storage_test_support.h"

#include <functional>
#include <memory>

namespace storage_cache_test {

// A caching storage over the store of a fresh file, with the store itself beside it for the
// tables' own answers, and a count of the statements run on the file.
class CachedStorage
{
public:
    CachedStorage()
        : m_store(new StorageImpl(m_database.path()))
        , m_cache(StorageCache::create(std::unique_ptr<Storage>(m_store), nullptr))
        , m_counter(
              std::make_unique<storage_test::SqlStatementCounter>(m_database.storeConnection()))
    {
    }

    ~CachedStorage()
    {
        m_counter.reset();
        m_cache.reset();
    }

    StorageCache *cache() const { return m_cache.get(); }
    StorageImpl *store() const { return m_store; }
    storage_test::TestDatabase &database() { return m_database; }

    // The statements that the function ran.
    QStringList statementsOf(const std::function<void()> &function)
    {
        m_counter->clear();
        function();
        return m_counter->statements();
    }

    // Commits the pass's writes, as the event loop does.
    bool commit() { return storage_test::waitUntilCommitted(m_database.storeConnection()); }

private:
    storage_test::TestDatabase m_database;
    StorageImpl *m_store;
    std::unique_ptr<StorageCache> m_cache;
    std::unique_ptr<storage_test::SqlStatementCounter> m_counter;
};

} // namespace storage_cache_test
