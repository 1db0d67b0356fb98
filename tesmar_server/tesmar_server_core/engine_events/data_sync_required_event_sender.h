#pragma once

#include "records/flat_set.h"

#include <QObject>
#include <QSet>
#include <QtGlobal>

class GreenTimer;
class ServerContext;

// Collects the users whose clients must reload their data and, once no id has come for about
// 100 ms, sends one DataSyncRequiredEvent to the newest connection of each of their sessions.
// Main thread only.
class DataSyncRequiredEventSender : public QObject
{
    Q_OBJECT

public:
    DataSyncRequiredEventSender(ServerContext *server, QObject *parent);

    // Every call, an empty one too while ids are pending, puts the sending back.
    void addUserIds(const FlatSet<qint64> &userIds);

public slots:
    void onService();

private:
    ServerContext *m_server;
    QSet<qint64> m_pendingUserIds;
    GreenTimer *m_timer;
};
