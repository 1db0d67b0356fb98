#pragma once

#include <QObject>

class EngineEvent;
class ServerContext;
class UdpDatagramProcessor;
class UserSession;

// Keeps the UDP relay informed: sessions as they come and go with their keys, echo settings
// and intercom summaries, and every room membership. Main thread only.
class UdpDatagramProcessorHandler : public QObject
{
    Q_OBJECT

public:
    // Sends the memberships stored now and follows the session pool and the engine from here.
    UdpDatagramProcessorHandler(UdpDatagramProcessor *udpDatagramProcessor, ServerContext *server,
                                QObject *parent);

public slots:
    // Sends every stored membership again. Called after changes made with the engine's signals
    // blocked, which the relay would otherwise not see.
    void sendUserToRoomRelations();

    void onUserSessionCreated(UserSession *userSession);
    void onUserSessionIsAboutToBeDestroyed(UserSession *userSession);
    void onUserSessionUserIntercomSummaryChanged(UserSession *userSession);
    void onUserSessionClientSettingsChanged(UserSession *userSession);
    void onUserSessionUdpCryptKeyChanged(UserSession *userSession);
    void onEngineEvent(const EngineEvent &engineEvent);

private:
    UdpDatagramProcessor *m_udpDatagramProcessor;
    ServerContext *m_server;
};
