#include "login/impl/login_via_local_database_routine.h"

#include "logging/log_level_gate.h"
#include "login/impl/thread_pool_call.h"

#include "engine.h"
#include "records/user.h"
#include "server/tesmar_server.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "users/user_engine.h"

#include <QDebug>

using client_server_protocol::LoginRequest;
using client_server_protocol::LoginResponse;

namespace network_message_processor_impl {

LoginViaLocalDatabaseRoutine::LoginViaLocalDatabaseRoutine(const LoginRequest &request,
                                                           TesmarServer *context)
    : QObject(nullptr)
    , m_request(request)
    , m_context(context)
{
}

void LoginViaLocalDatabaseRoutine::startAndDeleteLater()
{
    checkUser();
}

void LoginViaLocalDatabaseRoutine::startWithCheckedPasswordHashAndDeleteLater(
    const QString &checkedPasswordHash)
{
    onPasswordChecked(checkedPasswordHash, true);
}

User LoginViaLocalDatabaseRoutine::activeUser()
{
    const User user = m_context->engine()->userEngine()->userByName(m_request.userName());
    if (user.isNull()) {
        finish(LoginResponseStatus::NoSuchUserError, nullptr, -1);
        return User();
    }
    if (user.status() != UserStatus::Active) {
        finish(LoginResponseStatus::AccountIsNotActiveError, nullptr, -1);
        return User();
    }
    return user;
}

void LoginViaLocalDatabaseRoutine::checkUser()
{
    const User user = activeUser();
    if (user.isNull())
        return;

    // The key derivation takes milliseconds: it must not hold up the event loop.
    const QString passwordHash = user.passwordHash();
    callOnThreadPool<bool>(
        this,
        [password = m_request.password(), passwordHash] {
            return User::checkPassword(password, passwordHash);
        },
        [this, passwordHash](bool isPasswordValid) {
            onPasswordChecked(passwordHash, isPasswordValid);
        });
}

void LoginViaLocalDatabaseRoutine::onPasswordChecked(const QString &checkedPasswordHash,
                                                     bool isPasswordValid)
{
    // The account may have changed while the password was checked.
    const User user = activeUser();
    if (user.isNull())
        return;
    if (user.passwordHash() != checkedPasswordHash) {
        checkUser();
        return;
    }
    if (!isPasswordValid) {
        finish(LoginResponseStatus::InvalidPasswordError, nullptr, -1);
        return;
    }
    finish(LoginResponseStatus::Success, findOrCreateUserSession(user.userId()), user.userId());
}

UserSession *LoginViaLocalDatabaseRoutine::findOrCreateUserSession(qint64 userId)
{
    UserSessionPool *pool = m_context->userSessionPool();
    if (m_request.clientType().isMobile()) {
        for (UserSession *session : pool->userSessionsByUserId(userId)) {
            if (session->clientType() == m_request.clientType() &&
                session->clientDeviceToken() == m_request.clientDeviceToken()) {
                KELVO_DEBUG().noquote()
                    << "UserSession found for" << m_request.clientType().name() << "mobile device";
                return session;
            }
        }
    }
    return pool->createUserSession(userId, makeUserSessionId(), m_request.clientType(),
                                   m_request.clientDeviceToken(), QString(), QByteArray(),
                                   m_request.isClientSignedByProductionCertificate());
}

void LoginViaLocalDatabaseRoutine::finish(LoginResponseStatus status, UserSession *session,
                                          qint64 userId)
{
    const bool isCloudModeEnabled = m_context->config().isCloudModeEnabled();
    const LoginResponse response =
        session != nullptr
            ? LoginResponse(m_request.requestId(), status, session->userSessionId(), userId,
                            isCloudModeEnabled)
            : LoginResponse(m_request.requestId(), status, QByteArray(), -1, isCloudModeEnabled);
    deleteLater();
    emit done(response, session);
}

} // namespace network_message_processor_impl
