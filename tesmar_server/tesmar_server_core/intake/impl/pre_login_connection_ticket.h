#pragma once

#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QObject>

#include <memory>

namespace tesmar_server_core_impl {

// The connections that have not logged in; shared with the tickets, which may outlive the
// limiter.
struct PreLoginConnectionCounts {
    QMutex mutex;
    int total = 0;
    QHash<QHostAddress, int> byAddress;
};

// One admitted connection's place among those that have not logged in, freed when it goes.
class PreLoginConnectionTicket : public QObject
{
    Q_OBJECT

public:
    PreLoginConnectionTicket(std::shared_ptr<PreLoginConnectionCounts> counts,
                             const QHostAddress &address, QObject *owner);
    ~PreLoginConnectionTicket() override;

private:
    std::shared_ptr<PreLoginConnectionCounts> m_counts;
    QHostAddress m_address;
};

} // namespace tesmar_server_core_impl
