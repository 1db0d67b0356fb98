#pragma once

#include "client/smtp_client_error.h"
#include "handlers/request_handler.h"
#include "messages/self_registration/send_email_address_verification_code_error.h"
#include "messages/self_registration/send_email_address_verification_code_request.h"

namespace network_message_processor_impl {

// Makes a verification code for a user name and an e-mail address and mails it with the stored
// SMTP options. Answers once: the mail's fate, a refusal, or TimedOut when the mail takes longer
// than timeoutMillis(); the SMTP client goes with the handler. Peers ask before they log in, so
// what one request may cost is bounded: names and addresses longer than any that can register
// or be delivered get no code, and at most maxMailsInProgress mails are under way at a time.
class SendEmailAddressVerificationCodeRequestHandler : public RequestHandler
{
    Q_OBJECT

public:
    static constexpr qint64 defaultTimeoutMillis = 15000;
    // The longest user name registration accepts.
    static constexpr qsizetype maxUserNameLength = 128;
    // The longest address a mail can be delivered to.
    static constexpr qsizetype maxEmailAddressLength = 254;
    static constexpr int maxMailsInProgress = 32;
    // TESMAR_VERIFICATION_MAIL_TIMEOUT_MILLIS, a positive number, replaces the default.
    static qint64 timeoutMillis();

    explicit SendEmailAddressVerificationCodeRequestHandler(
        const client_server_protocol::SendEmailAddressVerificationCodeRequest &request);

    ~SendEmailAddressVerificationCodeRequestHandler() override;

    void process() override;

private:
    client_server_protocol::SendEmailAddressVerificationCodeError refusal() const;
    void onMailMessageSendingFinished(const QString &mailTag, SmtpClientError error);
    void answer(client_server_protocol::SendEmailAddressVerificationCodeError error,
                const QString &errorString = QString());

    client_server_protocol::SendEmailAddressVerificationCodeRequest m_request;
    bool m_isAnswered = false;
    bool m_isMailInProgress = false;
    // Of every handler of the process; main thread only.
    static int s_mailsInProgress;
};

} // namespace network_message_processor_impl
