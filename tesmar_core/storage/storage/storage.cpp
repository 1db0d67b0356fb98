#include "storage.h"

#include <utility>

Storage::Storage(QObject *parent)
    : QObject(parent)
{
}

void Storage::setTransactionRolledBackHandler(std::function<void()> handler)
{
    m_transactionRolledBackHandler = std::move(handler);
}

void Storage::reportTransactionRolledBack()
{
    if (m_transactionRolledBackHandler)
        m_transactionRolledBackHandler();
    emit transactionRolledBack();
}
