/*
 * Puts new settings on the requesting session after checking that they could be read. Either
 * outcome is answered with the same response type, with or without an error.
 */
#include "presence_and_calls/impl/set_user_session_settings_request_handler.h"

#include "handlers/null_options_record_check.h"
#include "messages/presence_and_calls/set_user_session_settings_response.h"
#include "sessions/user_session.h"

using client_server_protocol::Response;
using client_server_protocol::ResponseError;
using client_server_protocol::SetUserSessionSettingsRequest;
using client_server_protocol::SetUserSessionSettingsResponse;

namespace network_message_processor_impl {

SetUserSessionSettingsRequestHandler::SetUserSessionSettingsRequestHandler(
    const SetUserSessionSettingsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetUserSessionSettingsRequestHandler::handle()
{
    // This must come before the session is touched: settings bytes that cannot be read arrive as a
    // null record, which would otherwise replace the session's current settings.
    if (auto refusal = nullOptionsRecordRefusal<SetUserSessionSettingsResponse>(
            m_request, m_request.userSessionSettings()))
        return refusal;
    if (UserSession *session = userSession())
        session->setUserSessionSettings(m_request.userSessionSettings());
    return std::make_unique<SetUserSessionSettingsResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl
