/*
 * Validates and stores the TLS options. handle() passes through its refusals first, then picks the
 * pass phrase, lets sslIdentityErrorText() try the certificate and key with it, and stores the
 * record last, so a refused request leaves the earlier options as they were.
 */
#include "server_administration/impl/set_server_ssl_options_request_handler.h"

#include "engine.h"
#include "handlers/null_options_record_check.h"
#include "messages/server_administration/set_server_ssl_options_response.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "ssl_certificate_util.h"

#include <optional>

using namespace client_server_protocol;

namespace network_message_processor_impl {

namespace {

// None when the texts make an identity; the identity itself is dropped. The TLS library's
// lines may be none: the text is then empty, and still an error.
std::optional<QString> sslIdentityErrorText(const ServerSslOptions &options,
                                            const QString &password)
{
    // The empty texts are tested before parsing, so the client gets a message that names the
    // missing part.
    if (options.caCertificateInPem().isEmpty())
        return QStringLiteral("SSL Certificate is empty");
    if (options.caCertificatePrivateKey().isEmpty())
        return QStringLiteral("SSL Private Key is empty");
    QStringList errorLines;
    // The sense is inverted here: a certificate object that is not null means success and gives no
    // error text.
    if (!createSslCertificateFromPem(options.caCertificateInPem().toUtf8(),
                                     options.caCertificatePrivateKey().toUtf8(), password.toUtf8(),
                                     &errorLines)
             .isNull())
        return std::nullopt;
    // Two lines "a" and "b" become "a; b".
    return errorLines.join(QStringLiteral("; "));
}

} // namespace

SetServerSslOptionsRequestHandler::SetServerSslOptionsRequestHandler(
    const SetServerSslOptionsRequest &request)
    : m_request(request)
{
}

std::unique_ptr<Response> SetServerSslOptionsRequestHandler::handle()
{
    if (auto refusal = nullOptionsRecordRefusal<SetServerSslOptionsResponse>(
            m_request, m_request.serverSslOptions()))
        return refusal;
    // In cloud mode the request is refused whatever it contains, even when it would switch the
    // certificate off.
    if (context()->config().isCloudModeEnabled()) {
        return std::make_unique<SetServerSslOptionsResponse>(
            m_request.requestId(),
            ResponseError(
                QStringLiteral("Setting SSL options on a cloud server doesn't make sense")));
    }
    ServerPropertyEngine *properties = context()->engine()->serverPropertyEngine();
    const ServerSslOptions &sent = m_request.serverSslOptions();
    // The pass phrase is settled before the check, because the key must be tried with the one that
    // will be stored. With the flag unset, a new key is therefore tried with the old pass phrase.
    const QString password = m_request.changePrivateKeyPassword()
                                 ? sent.privateKeyPassword()
                                 : properties->serverSslOptions().privateKeyPassword();
    // With the switch off, the texts are stored unchecked, so they may be empty or incomplete.
    if (sent.isUseCaCertificateForSsl()) {
        // The condition asks whether there is an error, not whether its text has content; an empty
        // text still refuses the request.
        if (const auto errorText = sslIdentityErrorText(sent, password))
            return std::make_unique<SetServerSslOptionsResponse>(m_request.requestId(),
                                                                 ResponseError(*errorText));
    }
    properties->setServerSslOptions(ServerSslOptions(sent.isUseCaCertificateForSsl(),
                                                     sent.caCertificateInPem(),
                                                     sent.caCertificatePrivateKey(), password));
    return std::make_unique<SetServerSslOptionsResponse>(m_request.requestId(), ResponseError());
}

} // namespace network_message_processor_impl
