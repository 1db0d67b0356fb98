#pragma once

#include "client/smtp_client.h"
#include "handlers/impl/smtp_client_config_of.h"
#include "mail/mail_message.h"
#include "options/smtp_server_options.h"

#include <QObject>

namespace network_message_processor_impl {

// Sends one mail through a new SMTP client of the stored options, without unsent-mail backup.
// The client is the receiver's child and goes with it; its result reaches onFinished later,
// never during this call. False when the client refuses the message.
template <class Receiver>
bool sendOneMail(const SmtpServerOptions &options, const MailMessage &message, Receiver *receiver,
                 void (Receiver::*onFinished)(const QString &mailTag, SmtpClientError error))
{
    SmtpClient *client = createSmtpClient(smtpClientConfigOf(options), QString(), receiver);
    QObject::connect(client, &SmtpClient::mailMessageSendingFinished, receiver, onFinished);
    return client->send(message, QString());
}

} // namespace network_message_processor_impl
