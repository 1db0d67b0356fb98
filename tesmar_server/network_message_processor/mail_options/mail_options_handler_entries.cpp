/*
 * Lists the request types for SMTP options and test mail, each paired with the handler class that
 * serves it. The entries pass no permission rule here, so whatever session() applies by default
 * governs them.
 */
#include "dispatch/impl/request_handler_registry.h"
#include "mail_options/impl/send_test_email_request_handler.h"
#include "mail_options/impl/smtp_server_options_request_handler.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

// SMTP server options and test mail.
QList<RequestHandlerEntry> mailOptionsHandlerEntries()
{
    using E = RequestHandlerEntry;
    return {
        E::session<SetSmtpServerOptionsRequest, SetSmtpServerOptionsRequestHandler>(),
        E::session<SmtpServerOptionsRequest, SmtpServerOptionsRequestHandler>(),
        E::session<SendTestEmailRequest, SendTestEmailRequestHandler>(),
    };
}

} // namespace network_message_processor_impl
