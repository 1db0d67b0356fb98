#include "connection/impl/login_request_handler.h"

#include "dispatch/impl/network_message_processor_impl.h"
#include "engine.h"
#include "login/impl/login_failure_throttle.h"
#include "login/impl/login_via_directory_server_routine.h"
#include "login/impl/login_via_local_database_routine.h"
#include "messages/connection/udp_crypt_key_changed_event.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "sessions/user_session.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "users/user_engine.h"

#include <QDebug>
#include <QHostAddress>
#include <QTimer>

using client_server_protocol::LoginRequest;
using client_server_protocol::LoginResponse;

using client_server_protocol::UdpCryptKeyChangedEvent;

namespace network_message_processor_impl {

namespace {

// The refusals that tell a guesser something about the name or the password.
bool isFailedGuess(LoginResponseStatus status)
{
    return status == LoginResponseStatus::NoSuchUserError ||
           status == LoginResponseStatus::InvalidPasswordError ||
           status == LoginResponseStatus::DirectoryServerInvalidCredentialsError;
}

} // namespace

LoginRequestHandler::LoginRequestHandler(const LoginRequest &request)
    : m_request(request)
{
}

LoginRequestHandler::~LoginRequestHandler()
{
    // A routine still waiting for its answer goes with the handler.
    delete m_routine.data();
}

void LoginRequestHandler::process()
{
    QTimer::singleShot(0, this, &LoginRequestHandler::startLogin);
}

void LoginRequestHandler::startLogin()
{
    Engine *engine = context()->engine();
    const User user = engine->userEngine()->userByName(m_request.userName());
    if (engine->serverPropertyEngine()->directoryServerOptions().isDirectoryServerEnabled()) {
        // The directory path stores the name lower-cased: a local-only user of that name must
        // not be taken over by a directory entry.
        const User directoryUser =
            user.isNull() ? engine->userEngine()->userByName(m_request.userName().toLower()) : user;
        if (directoryUser.isNull() || directoryUser.properties().isUserFromDirectoryServer()) {
            auto *routine = new LoginViaDirectoryServerRoutine(m_request, context());
            m_routine = routine;
            connect(routine, &LoginViaDirectoryServerRoutine::done, this,
                    &LoginRequestHandler::onLoginRoutineDone);
            routine->start();
            return;
        }
    }
    auto *routine = new LoginViaLocalDatabaseRoutine(m_request, context());
    m_routine = routine;
    connect(routine, &LoginViaLocalDatabaseRoutine::done, this,
            &LoginRequestHandler::onLoginRoutineDone);
    routine->startAndDeleteLater();
}

void LoginRequestHandler::onLoginRoutineDone(const LoginResponse &response, UserSession *session)
{
    LoginFailureThrottle *throttle = processor()->loginFailureThrottle();
    if (response.status() == LoginResponseStatus::Success)
        throttle->onLoginSucceeded(m_request.userName());
    if (isFailedGuess(response.status())) {
        TcpConnection *connection = tcpConnection();
        const qint64 delayMillis = throttle->onLoginFailed(
            m_request.userName(),
            connection != nullptr ? connection->peerAddress() : QHostAddress());
        if (delayMillis != 0) {
            // The password is not kept while the answer waits, nor the answer for a connection
            // that has gone.
            m_request = LoginRequest();
            if (delayMillis == LoginFailureThrottle::unanswered) {
                deleteLater();
                return;
            }
            if (connection != nullptr)
                connect(connection, &QObject::destroyed, this, &QObject::deleteLater);
            QTimer::singleShot(delayMillis, Qt::PreciseTimer, this, [this, response] {
                finalize(std::make_shared<LoginResponse>(response));
            });
            return;
        }
    }
    // The answer goes out before the binding and the key.
    finalize(std::make_shared<LoginResponse>(response));
    if (session == nullptr)
        return;
    TcpConnection *connection = tcpConnection();
    if (connection != nullptr && connection->userSessionId().isEmpty())
        connection->setUserSessionId(session->userSessionId());
    const bool isBound =
        connection != nullptr && connection->userSessionId() == session->userSessionId();
    const bool isKeptWithoutConnection =
        session->clientType() == ClientType::Web ||
        (session->clientType().isMobile() && !session->clientDeviceToken().isEmpty());
    // A session that no connection can reach, and that nothing keeps, would never end.
    if (!isBound && !isKeptWithoutConnection &&
        context()
            ->tcpConnectionPool()
            ->tcpConnectionsByUserSessionId(session->userSessionId())
            .isEmpty()) {
        session->deleteLater();
        return;
    }
    if (connection != nullptr && !session->udpCryptKey().isEmpty())
        connection->sendToClient(UdpCryptKeyChangedEvent(session->udpCryptKey()));
}

} // namespace network_message_processor_impl
