#pragma once

#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "messages/connection/login_response_status.h"

#include "records/user.h"

#include <QObject>
#include <QString>

class TesmarServer;
class UserSession;

namespace network_message_processor_impl {

// Logs a user in against the stored account: name, status, password, then the session, reused
// for the same mobile device. The password is checked on the global thread pool with copies of
// the stored hash and the given password; everything else runs on the main thread. Emits done
// exactly once and then deletes itself.
class LoginViaLocalDatabaseRoutine : public QObject
{
    Q_OBJECT

public:
    LoginViaLocalDatabaseRoutine(const client_server_protocol::LoginRequest &request,
                                 TesmarServer *context);

    void startAndDeleteLater();
    // For a password already proved elsewhere against the given stored hash: the key
    // derivation is not run again unless the stored hash is no longer that one.
    void startWithCheckedPasswordHashAndDeleteLater(const QString &checkedPasswordHash);

signals:
    // The session is null unless the status is Success.
    void done(const client_server_protocol::LoginResponse &response, UserSession *session);

private:
    // The stored user when it exists and is active; otherwise finished, and a null user.
    User activeUser();
    void checkUser();
    void onPasswordChecked(const QString &checkedPasswordHash, bool isPasswordValid);
    UserSession *findOrCreateUserSession(qint64 userId);
    void finish(LoginResponseStatus status, UserSession *session, qint64 userId);

    client_server_protocol::LoginRequest m_request;
    TesmarServer *m_context;
};

} // namespace network_message_processor_impl
