#include "permission_change_watchers/users_intercom_permissions_change_watcher.h"

#include "engine.h"
#include "events/room_deleted_engine_event.h"
#include "events/room_updated_engine_event.h"
#include "events/server_property_changed_engine_event.h"
#include "events/user_to_room_relation_created_engine_event.h"
#include "events/user_to_room_relation_deleted_engine_event.h"
#include "events/user_to_room_relation_updated_engine_event.h"
#include "events/user_updated_engine_event.h"
#include "intercom_summary_filter.h"
#include "server_context.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"

#include <array>

namespace {

bool intercomStatesDiffer(const RoomPermissions &permissions, const RoomPermissions &old)
{
    static constexpr std::array intercomPermissions = {
        RoomPermissions::CanUseIntercom, RoomPermissions::CanIntercomListen,
        RoomPermissions::CanIntercomTalk, RoomPermissions::CanIntercomWatchVideo,
        RoomPermissions::CanIntercomStreamVideo};
    for (RoomPermissions::Permission permission : intercomPermissions) {
        if (permissions.state(permission) != old.state(permission))
            return true;
    }
    return false;
}

bool basicIntercomPermissionsChanged(const ServerPropertyChangedEngineEvent &event)
{
    const ServerProperty &property = event.serverProperty();
    const ServerProperty &old = event.oldServerProperty();
    return intercomStatesDiffer(property.toBasicPublicRoomPermissions(),
                                old.toBasicPublicRoomPermissions()) ||
           intercomStatesDiffer(property.toBasicPrivateRoomPermissions(),
                                old.toBasicPrivateRoomPermissions());
}

} // namespace

UsersIntercomPermissionsChangeWatcher::UsersIntercomPermissionsChangeWatcher(ServerContext *server,
                                                                             QObject *parent)
    : QObject(parent)
    , m_server(server)
{
    connect(server->engine(), &Engine::engineEvent, this,
            &UsersIntercomPermissionsChangeWatcher::onEngineEvent);
}

void UsersIntercomPermissionsChangeWatcher::onEngineEvent(const EngineEvent &engineEvent)
{
    const UserSessionPool *pool = m_server->userSessionPool();
    QList<UserSession *> sessions;
    // Besides new and changed memberships, a left or deleted room, a changed room and a changed
    // user (demoted, suspended) can take rights away.
    switch (engineEvent.type().value()) {
    case EngineEventType::UserToRoomRelationCreated:
        sessions = pool->userSessionsByUserId(
            engineEvent.as<UserToRoomRelationCreatedEngineEvent>().userId());
        break;
    case EngineEventType::UserToRoomRelationUpdated:
        sessions = pool->userSessionsByUserId(
            engineEvent.as<UserToRoomRelationUpdatedEngineEvent>().userId());
        break;
    case EngineEventType::UserToRoomRelationDeleted:
        sessions = pool->userSessionsByUserId(
            engineEvent.as<UserToRoomRelationDeletedEngineEvent>().userId());
        break;
    case EngineEventType::RoomUpdated:
        sessions = pool->userSessionsByRoomIds({engineEvent.as<RoomUpdatedEngineEvent>().roomId()});
        break;
    case EngineEventType::RoomDeleted:
        sessions = pool->userSessionsByUserIds(
            engineEvent.as<RoomDeletedEngineEvent>().usersToNotify().values());
        break;
    case EngineEventType::UserUpdated:
        sessions =
            pool->userSessionsByUserId(engineEvent.as<UserUpdatedEngineEvent>().user().userId());
        break;
    case EngineEventType::ServerPropertyChanged:
        if (basicIntercomPermissionsChanged(engineEvent.as<ServerPropertyChangedEngineEvent>()))
            sessions = pool->allUserSessions();
        break;
    default:
        break;
    }
    Engine *engine = m_server->engine();
    for (UserSession *session : sessions) {
        const UserIntercomSummary filtered =
            filterIntercomSummaryByPermissions(engine, session->userIntercomSummary());
        if (filtered != session->userIntercomSummary())
            session->setUserIntercomSummary(filtered);
    }
}
