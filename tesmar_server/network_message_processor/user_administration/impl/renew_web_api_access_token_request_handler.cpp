#include "user_administration/impl/renew_web_api_access_token_request_handler.h"

#include "engine.h"
#include "engine_error_texts.h"
#include "messages/user_administration/renew_web_api_access_token_response.h"
#include "records/web_api_access_tokens.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "users/user_engine.h"
#include "util/random_util.h"

#include <QDebug>

using client_server_protocol::RenewWebApiAccessTokenRequest;
using client_server_protocol::RenewWebApiAccessTokenResponse;
using client_server_protocol::Response;

namespace network_message_processor_impl {

RenewWebApiAccessTokenRequestHandler::RenewWebApiAccessTokenRequestHandler(
    const RenewWebApiAccessTokenRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> RenewWebApiAccessTokenRequestHandler::handle()
{
    Engine *engine = context()->engine();
    const qint64 targetUserId = m_request.targetUserId();
    if (engine->userEngine()->userById(targetUserId).isNull()) {
        qCritical().noquote() << userNotFoundErrorText(targetUserId);
        return std::make_unique<RenewWebApiAccessTokenResponse>(m_request.requestId(),
                                                                QByteArray());
    }
    ServerPropertyEngine *properties = engine->serverPropertyEngine();
    WebApiAccessTokens tokens = properties->webApiAccessTokens();
    const QByteArray token = generateRandomBytes(tokenSize);
    tokens.insert(WebApiAccessToken(targetUserId, m_request.expireUtcInMillis(),
                                    WebApiAccessToken::digest(token)));
    properties->setWebApiAccessTokens(tokens);
    return std::make_unique<RenewWebApiAccessTokenResponse>(m_request.requestId(), token);
}

} // namespace network_message_processor_impl
