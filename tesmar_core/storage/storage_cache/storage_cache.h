#pragma once

#include "storage.h"

#include <QString>

#include <memory>

// The storage the engines work with: it wraps the SQLite store, answers reads from memory where
// it can and writes through. Its derived results survive a restart in a snapshot row that any
// later change of the database removes. Main thread only.
class StorageCache : public Storage
{
public:
    // A caching storage over the store. Raises StorageException.
    static StorageCache *create(std::unique_ptr<Storage> storage, QObject *parent);

    explicit StorageCache(QObject *parent);

    // Drops every cached value; the next reads go to the database.
    virtual void clear() = 0;
    virtual QString toString() const = 0;
    // Writes the snapshot row now; the destructor does the same.
    virtual void saveToLocalDataItem() = 0;
};
