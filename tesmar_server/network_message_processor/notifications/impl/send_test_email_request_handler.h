#pragma once

#include "client/smtp_client_error.h"
#include "handlers/request_handler.h"
#include "messages/notifications/send_test_email_request.h"

namespace network_message_processor_impl {

// Sends one test mail with the stored SMTP options and answers the SMTP client's verdict.
class SendTestEmailRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    explicit SendTestEmailRequestHandler(
        const client_server_protocol::SendTestEmailRequest &request);

    void process() override;

private:
    void onMailMessageSendingFinished(const QString &mailTag, SmtpClientError error);
    void answer(const QString &errorText);

    client_server_protocol::SendTestEmailRequest m_request;
};

} // namespace network_message_processor_impl
