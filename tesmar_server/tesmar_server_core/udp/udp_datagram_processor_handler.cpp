#include "udp/udp_datagram_processor_handler.h"

#include "engine.h"
#include "events/engine_event.h"
#include "rooms/user_to_room_relation_engine.h"
#include "server_context.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "udp_datagram_processor.h"

UdpDatagramProcessorHandler::UdpDatagramProcessorHandler(UdpDatagramProcessor *udpDatagramProcessor,
                                                         ServerContext *server, QObject *parent)
    : QObject(parent)
    , m_udpDatagramProcessor(udpDatagramProcessor)
    , m_server(server)
{
    sendUserToRoomRelations();
    UserSessionPool *pool = server->userSessionPool();
    connect(pool, &UserSessionPool::userSessionCreated, this,
            &UdpDatagramProcessorHandler::onUserSessionCreated);
    connect(pool, &UserSessionPool::userSessionIsAboutToBeDestroyed, this,
            &UdpDatagramProcessorHandler::onUserSessionIsAboutToBeDestroyed);
    connect(pool, &UserSessionPool::userSessionUserIntercomSummaryChanged, this,
            &UdpDatagramProcessorHandler::onUserSessionUserIntercomSummaryChanged);
    connect(pool, &UserSessionPool::userSessionClientSettingsChanged, this,
            &UdpDatagramProcessorHandler::onUserSessionClientSettingsChanged);
    connect(pool, &UserSessionPool::userSessionUdpCryptKeyChanged, this,
            &UdpDatagramProcessorHandler::onUserSessionUdpCryptKeyChanged);
    connect(server->engine(), &Engine::engineEvent, this,
            &UdpDatagramProcessorHandler::onEngineEvent);
}

void UdpDatagramProcessorHandler::sendUserToRoomRelations()
{
    m_udpDatagramProcessor->setUserToRoomRelations(
        m_server->engine()->userToRoomRelationEngine()->allUserToRoomRelations());
}

void UdpDatagramProcessorHandler::onUserSessionCreated(UserSession *userSession)
{
    m_udpDatagramProcessor->createUdpConnection(userSession->userId(), userSession->userSessionId(),
                                                userSession->userSessionIdHash());
}

void UdpDatagramProcessorHandler::onUserSessionIsAboutToBeDestroyed(UserSession *userSession)
{
    m_udpDatagramProcessor->deleteUdpConnectionByUserSessionId(userSession->userSessionId());
}

void UdpDatagramProcessorHandler::onUserSessionUserIntercomSummaryChanged(UserSession *userSession)
{
    m_udpDatagramProcessor->setUserIntercomSummary(userSession->userSessionId(),
                                                   userSession->userIntercomSummary());
}

void UdpDatagramProcessorHandler::onUserSessionClientSettingsChanged(UserSession *userSession)
{
    m_udpDatagramProcessor->setVoiceEchoEnabled(
        userSession->userSessionId(), userSession->userSessionSettings().isVoiceEchoEnabled());
}

void UdpDatagramProcessorHandler::onUserSessionUdpCryptKeyChanged(UserSession *userSession)
{
    m_udpDatagramProcessor->setUdpCryptKey(userSession->userSessionId(),
                                           userSession->udpCryptKey());
}

void UdpDatagramProcessorHandler::onEngineEvent(const EngineEvent &engineEvent)
{
    switch (engineEvent.type().value()) {
    case EngineEventType::UserToRoomRelationCreated:
    case EngineEventType::UserToRoomRelationUpdated:
    case EngineEventType::UserToRoomRelationDeleted:
        sendUserToRoomRelations();
        break;
    default:
        break;
    }
}
