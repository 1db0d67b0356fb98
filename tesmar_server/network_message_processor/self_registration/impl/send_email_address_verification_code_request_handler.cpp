#include "self_registration/impl/send_email_address_verification_code_request_handler.h"

#include "dispatch/impl/network_message_processor_impl.h"
#include "engine.h"
#include "handlers/impl/send_one_mail.h"
#include "messages/self_registration/send_email_address_verification_code_response.h"
#include "self_registration/impl/email_address_verification_data_pool.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "timers/green_timer.h"
#include "users/user_engine.h"

using namespace client_server_protocol;

namespace network_message_processor_impl {

int SendEmailAddressVerificationCodeRequestHandler::s_mailsInProgress = 0;

qint64 SendEmailAddressVerificationCodeRequestHandler::timeoutMillis()
{
    static const qint64 millis = [] {
        bool isNumber = false;
        const qint64 value =
            qEnvironmentVariable("TESMAR_VERIFICATION_MAIL_TIMEOUT_MILLIS").toLongLong(&isNumber);
        return isNumber && value > 0 ? value : defaultTimeoutMillis;
    }();
    return millis;
}

SendEmailAddressVerificationCodeRequestHandler::SendEmailAddressVerificationCodeRequestHandler(
    const SendEmailAddressVerificationCodeRequest &request)
    : m_request(request)
{
}

SendEmailAddressVerificationCodeRequestHandler::~SendEmailAddressVerificationCodeRequestHandler()
{
    if (m_isMailInProgress)
        --s_mailsInProgress;
}

void SendEmailAddressVerificationCodeRequestHandler::process()
{
    auto *timer = new GreenTimer(this);
    timer->setSingleShot(true);
    connect(timer, &GreenTimer::timeout, this,
            [this] { answer(SendEmailAddressVerificationCodeError::TimedOut); });
    timer->start(timeoutMillis());

    const SendEmailAddressVerificationCodeError refused = refusal();
    if (refused != SendEmailAddressVerificationCodeError::NoError) {
        answer(refused);
        return;
    }
    if (m_request.userName().size() > maxUserNameLength ||
        m_request.emailAddress().size() > maxEmailAddressLength) {
        answer(SendEmailAddressVerificationCodeError::EmailSendingError,
               QStringLiteral("The user name or the e-mail address is too long"));
        return;
    }
    if (s_mailsInProgress >= maxMailsInProgress) {
        answer(SendEmailAddressVerificationCodeError::EmailSendingError,
               QStringLiteral("Too many verification mails are being sent"));
        return;
    }

    const SmtpServerOptions smtp = context()->engine()->serverPropertyEngine()->smtpServerOptions();
    const QString senderName = smtp.senderDisplayName().isEmpty() ? QStringLiteral("Tesmar Server")
                                                                  : smtp.senderDisplayName();
    const EmailAddressVerificationData entry =
        processor()->emailAddressVerificationDataPool()->createData(m_request.userName(),
                                                                    m_request.emailAddress());
    const MailMessage message(
        MailAddress(smtp.senderEmail(), senderName),
        {MailAddress(m_request.emailAddress(), m_request.userName())},
        QStringLiteral("Email Address Verification Code"),
        QStringLiteral("Your verification code is: ") + entry.verificationCode(), 0);
    // Refused, for instance, for an address with a line break in it.
    if (!sendOneMail(
            smtp, message, this,
            &SendEmailAddressVerificationCodeRequestHandler::onMailMessageSendingFinished)) {
        answer(SendEmailAddressVerificationCodeError::EmailSendingError,
               QStringLiteral("SmtpClient::send failed"));
        return;
    }
    // Until the handler, and with it the SMTP client, is gone.
    m_isMailInProgress = true;
    ++s_mailsInProgress;
}

SendEmailAddressVerificationCodeError
SendEmailAddressVerificationCodeRequestHandler::refusal() const
{
    Engine *engine = context()->engine();
    const UserSelfRegistrationOptions options =
        engine->serverPropertyEngine()->userSelfRegistrationOptions();
    if (!options.isUserSelfRegistrationEnabled())
        return SendEmailAddressVerificationCodeError::UserSelfRegistrationDisabled;
    if (!options.isEmailVerificationRequired())
        return SendEmailAddressVerificationCodeError::EmailAddressVerificationDisabled;
    if (!engine->userEngine()->userByName(m_request.userName()).isNull())
        return SendEmailAddressVerificationCodeError::UsernameIsAlreadyInUse;
    if (!engine->userEngine()->userByEmailAddress(m_request.emailAddress()).isNull())
        return SendEmailAddressVerificationCodeError::EmailAddressIsAlreadyInUse;
    if (engine->serverPropertyEngine()->smtpServerOptions().isNull())
        return SendEmailAddressVerificationCodeError::InvalidSmtpServerOptions;
    return SendEmailAddressVerificationCodeError::NoError;
}

void SendEmailAddressVerificationCodeRequestHandler::onMailMessageSendingFinished(
    const QString &, SmtpClientError error)
{
    if (error == SmtpClientError::NoError)
        answer(SendEmailAddressVerificationCodeError::NoError);
    else
        answer(SendEmailAddressVerificationCodeError::EmailSendingError,
               QStringLiteral("SmtpClient::ErrorCode: ") + QString::number(int(error.value())));
}

void SendEmailAddressVerificationCodeRequestHandler::answer(
    SendEmailAddressVerificationCodeError error, const QString &errorString)
{
    if (std::exchange(m_isAnswered, true))
        return;
    finalize(std::make_shared<SendEmailAddressVerificationCodeResponse>(m_request.requestId(),
                                                                        error, errorString));
}

} // namespace network_message_processor_impl
