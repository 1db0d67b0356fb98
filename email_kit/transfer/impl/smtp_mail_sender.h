#pragma once

#include "mail/queued_mail_message.h"
#include "session/impl/smtp_exchange.h"
#include "session/impl/smtp_line.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace email_kit_impl {

// Transfers one message over a ready SMTP session: MAIL FROM, RCPT TO per recipient, DATA
// and the MIME text.
class SmtpMailSender : public SmtpExchange
{
    Q_OBJECT

public:
    enum State : qint32 {
        Idle = 0,
        SendingMailFrom = 1,
        WaitingForMailFromReply = 2,
        SendingRcptTo = 3,
        WaitingForRcptToReply = 4,
        SendingData = 5,
        WaitingForDataReply = 6,
        SendingContent = 7,
        WaitingForContentReply = 8,
        Sent = 9,
        Failed = 10
    };
    Q_ENUM(State)

    // Writes MAIL FROM at once.
    SmtpMailSender(SmtpSocket *socket, const QueuedMailMessage &message, QObject *parent);

    State state() const { return m_state; }

    // "=?UTF-8?B?<Base64 of the UTF-8 bytes>?=".
    static QString toMimeEncodedWord(const QString &text);
    // The current local time as "Tue, 5 Mar 2024 14:07:09 +0100".
    static QString formatMailDate();
    static QString formatMailDate(const QDateTime &localTime);
    // 32 lower-case hexadecimal digits of a new random UUID.
    static QString createBoundary();
    // The text written after DATA's 354: headers, parts, transparency dots and the line
    // with the single full stop. The boundary is used only with attachments.
    static QByteArray composeContent(const MailMessage &message, const QString &date,
                                     const QString &boundary);

public slots:
    void onNewSmtpLine(const SmtpLine &line) override;
    void setState(SmtpMailSender::State state);

private:
    void send(const QByteArray &bytes, State next);
    // A refused step; a transaction left open by the server is reset first.
    void fail(const QString &text, bool isTransactionOpen);

    State m_state = Idle;
    QueuedMailMessage m_message;
    qint32 m_recipientIndex = 0;
};

} // namespace email_kit_impl
