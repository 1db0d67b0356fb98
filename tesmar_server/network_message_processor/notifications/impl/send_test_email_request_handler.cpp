/*
 * Builds a fixed test mail from the server's stored SMTP options and reports how sending it went.
 * process() starts the sending and returns; the answer normally comes later through
 * onMailMessageSendingFinished. Both the immediate failure and the later result end in answer(),
 * which finalizes the request.
 */
#include "notifications/impl/send_test_email_request_handler.h"

#include "engine.h"
#include "handlers/impl/send_one_mail.h"
#include "messages/notifications/send_test_email_response.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

SendTestEmailRequestHandler::SendTestEmailRequestHandler(const SendTestEmailRequest &request)
    : m_request(request)
{
}

void SendTestEmailRequestHandler::process()
{
    const SmtpServerOptions smtp = context()->engine()->serverPropertyEngine()->smtpServerOptions();
    const QString &recipient = m_request.recipientEmailAddress();
    // The recipient's address also serves as the display name, as the request supplies only the
    // address here.
    const MailMessage message(MailAddress(smtp.senderEmail(), smtp.senderDisplayName()),
                              {MailAddress(recipient, recipient)},
                              QStringLiteral("Test Email from Tesmar server"),
                              QStringLiteral("If you receive this message, it means that SMTP for "
                                             "Tesmar server settings are correct."),
                              0);
    // A false result means that sending did not start, so the request is answered at once instead
    // of from the callback.
    if (!sendOneMail(smtp, message, this,
                     &SendTestEmailRequestHandler::onMailMessageSendingFinished))
        answer(QStringLiteral("SmtpClient::send failed"));
}

void SendTestEmailRequestHandler::onMailMessageSendingFinished(const QString &,
                                                               SmtpClientError error)
{
    // An empty text tells the client that the mail was sent without an error.
    answer(error == SmtpClientError::NoError ? QString() : error.description());
}

void SendTestEmailRequestHandler::answer(const QString &errorText)
{
    finalize(std::make_shared<SendTestEmailResponse>(m_request.requestId(), errorText));
}

} // namespace network_message_processor_impl
