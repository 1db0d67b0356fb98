#include "storage_cache.h"

// StorageCache::create is defined with the implementation (impl/storage_cache_impl.cpp).

StorageCache::StorageCache(QObject *parent)
    : Storage(parent)
{
}
