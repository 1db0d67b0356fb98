#pragma once

#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"
#include "messages/connection/login_response_status.h"

#include <QObject>
#include <QPointer>
#include <QString>

class DirectoryServerSession;
class EngineEvent;
class QTimer;
class TesmarServer;
class UserSession;

namespace network_message_processor_impl {

// Logs a user in with directory credentials: binds as the directory administrator, searches
// the user's entry by name, binds as that entry with the given password, copies the entry into
// the local user (its name lower-cased) and finishes through the local-database login. Emits
// done exactly once, also when the directory never answers, and then deletes itself.
class LoginViaDirectoryServerRoutine : public QObject
{
    Q_OBJECT

public:
    LoginViaDirectoryServerRoutine(const client_server_protocol::LoginRequest &request,
                                   TesmarServer *context);

    void start();

    // The longest a login may wait for the directory before it answers unavailable.
    static constexpr int timeLimitMillis = 30000;

signals:
    // The session is null unless the status is Success.
    void done(const client_server_protocol::LoginResponse &response, UserSession *session);

private slots:
    void onDirectoryServerAdminSessionStateChanged();
    void onDirectoryServerUserSessionStateChanged();
    void onDirectoryServerUserSearchResultsStateChanged();
    void onEngineEvent(const EngineEvent &engineEvent);

private:
    QString searchQuery() const;
    void synchronizeUserAndLogInLocally(const QString &passwordHash);
    void finishWithStatus(LoginResponseStatus status);
    // Stops listening to the directory, the engine and the clock.
    void stop();

    client_server_protocol::LoginRequest m_request;
    TesmarServer *m_context;
    QPointer<DirectoryServerSession> m_adminSession;
    QPointer<DirectoryServerSession> m_userSession;
    QTimer *m_timeLimitTimer;
    bool m_isFinished = false;
};

} // namespace network_message_processor_impl
