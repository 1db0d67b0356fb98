#pragma once

#include "handlers/request_handler.h"
#include "messages/connection/login_request.h"
#include "messages/connection/login_response.h"

#include <QPointer>

class UserSession;

namespace network_message_processor_impl {

// Logs a client in against the local database or the directory server, answers LoginResponse,
// binds the connection to the session and gives it the session's UDP key. The work starts in
// the event-loop turn after the dispatch. A refusal after repeated failures of the name or the
// connection's address is answered later (LoginFailureThrottle); the connection's other
// requests are answered meanwhile.
class LoginRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit LoginRequestHandler(const client_server_protocol::LoginRequest &request);
    ~LoginRequestHandler() override;

    void process() override;

private:
    void startLogin();
    void onLoginRoutineDone(const client_server_protocol::LoginResponse &response,
                            UserSession *session);

    client_server_protocol::LoginRequest m_request;
    QPointer<QObject> m_routine;
};

} // namespace network_message_processor_impl
