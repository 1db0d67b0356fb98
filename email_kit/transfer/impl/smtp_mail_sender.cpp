#include "transfer/impl/smtp_mail_sender.h"

#include "logging/impl/mail_log.h"
#include "session/impl/smtp_socket.h"

#include <QLocale>
#include <QUuid>

namespace email_kit_impl {

namespace {

constexpr qsizetype kBase64LineLength = 76;

const QString kLineBreak = QStringLiteral("\r\n");

QString addressText(const MailAddress &address)
{
    return SmtpMailSender::toMimeEncodedWord(address.name()) + QStringLiteral(" <") +
           address.address() + QLatin1Char('>');
}

QString base64Lines(const QByteArray &data)
{
    const QByteArray base64 = data.toBase64();
    QString text;
    text.reserve(base64.size() + (base64.size() / kBase64LineLength + 1) * 2);
    for (qsizetype start = 0; start < base64.size(); start += kBase64LineLength) {
        text += QLatin1String(base64.mid(start, kBase64LineLength));
        text += kLineBreak;
    }
    return text;
}

} // namespace

SmtpMailSender::SmtpMailSender(SmtpSocket *socket, const QueuedMailMessage &message,
                               QObject *parent)
    : SmtpExchange(socket, parent)
    , m_message(message)
{
    setState(SendingMailFrom);
}

void SmtpMailSender::setState(SmtpMailSender::State state)
{
    if (state == m_state)
        return;
    m_state = state;
    const MailMessage &message = m_message.message();
    switch (state) {
    case SendingMailFrom:
        send("MAIL FROM: <" + message.from().address().toLatin1() + ">\r\n",
             WaitingForMailFromReply);
        break;
    case SendingRcptTo: {
        const MailAddress &recipient = message.to().at(m_recipientIndex);
        ++m_recipientIndex;
        send("RCPT TO: <" + recipient.address().toLatin1() + ">\r\n", WaitingForRcptToReply);
        break;
    }
    case SendingData:
        send(QByteArrayLiteral("DATA\r\n"), WaitingForDataReply);
        break;
    case SendingContent: {
        const QString boundary = message.attachments().isEmpty() ? QString() : createBoundary();
        send(composeContent(message, formatMailDate(), boundary), WaitingForContentReply);
        break;
    }
    case Sent:
    case Failed:
        emit stateChanged();
        break;
    default:
        break;
    }
}

void SmtpMailSender::send(const QByteArray &bytes, State next)
{
    socket()->write(bytes);
    m_state = next;
    emit stateChanged();
}

void SmtpMailSender::onNewSmtpLine(const SmtpLine &line)
{
    if (!line.isLast())
        return;
    const QString code = QString::number(line.code());
    const qsizetype recipientCount = m_message.message().to().size();
    switch (m_state) {
    case WaitingForMailFromReply:
        if (line.code() != 250)
            fail(QStringLiteral("SMTP Server MAIL FROM command failed, code: ") + code, false);
        else if (recipientCount == 0)
            fail(QStringLiteral("SMTP mail message has no recipients"), true);
        else
            setState(SendingRcptTo);
        break;
    case WaitingForRcptToReply:
        if (line.code() != 250)
            fail(QStringLiteral("SMTP Server RECEIPT TO command failed, code: ") + code, true);
        else
            setState(m_recipientIndex < recipientCount ? SendingRcptTo : SendingData);
        break;
    case WaitingForDataReply:
        if (line.code() != 354)
            fail(QStringLiteral("SMTP Server DATA command failed, code: ") + code, true);
        else
            setState(SendingContent);
        break;
    case WaitingForContentReply:
        if (line.code() != 250)
            fail(QStringLiteral("SMTP Server CONTENT sending failed, code: ") + code, false);
        else
            setState(Sent);
        break;
    default:
        break;
    }
}

void SmtpMailSender::fail(const QString &text, bool isTransactionOpen)
{
    logInfo(text);
    if (isTransactionOpen)
        socket()->resetTransaction();
    setState(Failed);
}

QString SmtpMailSender::toMimeEncodedWord(const QString &text)
{
    return QStringLiteral("=?UTF-8?B?") + QLatin1String(text.toUtf8().toBase64()) +
           QStringLiteral("?=");
}

QString SmtpMailSender::formatMailDate()
{
    return formatMailDate(QDateTime::currentDateTime());
}

QString SmtpMailSender::formatMailDate(const QDateTime &localTime)
{
    const int offsetSeconds = localTime.offsetFromUtc();
    const int absoluteMinutes = qAbs(offsetSeconds) / 60;
    return QLocale::c().toString(localTime, QStringLiteral("ddd, d MMM yyyy hh:mm:ss")) +
           (offsetSeconds >= 0 ? QStringLiteral(" +") : QStringLiteral(" -")) +
           QStringLiteral("%1%2")
               .arg((absoluteMinutes / 60) % 24, 2, 10, QLatin1Char('0'))
               .arg(absoluteMinutes % 60, 2, 10, QLatin1Char('0'));
}

QString SmtpMailSender::createBoundary()
{
    return QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex());
}

QByteArray SmtpMailSender::composeContent(const MailMessage &message, const QString &date,
                                          const QString &boundary)
{
    const bool isMultipart = !message.attachments().isEmpty();
    QStringList recipients;
    for (const MailAddress &recipient : message.to())
        recipients.append(addressText(recipient));

    QString text = QStringLiteral("From: ") + addressText(message.from()) + kLineBreak;
    text += QStringLiteral("To: ") + recipients.join(QStringLiteral(", ")) + kLineBreak;
    text += QStringLiteral("Date: ") + date + kLineBreak;
    text += QStringLiteral("Subject: ") + toMimeEncodedWord(message.subject()) + kLineBreak;
    text += QStringLiteral("MIME-Version: 1.0\r\n");
    if (isMultipart) {
        text += QStringLiteral("Content-Type: multipart/mixed; boundary=") + boundary +
                QStringLiteral("\r\nContent-Transfer-Encoding: 8bit\r\n\r\n");
        text +=
            QStringLiteral("--") + boundary + QStringLiteral("\r\nContent-Disposition: inline\r\n");
    }
    text += QStringLiteral("Content-Type: ") +
            (message.bodyType() == MailMessage::kHtmlBodyType ? QStringLiteral("text/html")
                                                              : QStringLiteral("text/plain")) +
            QStringLiteral("; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n");
    text += message.body() + kLineBreak;
    for (const MailAttachment &attachment : message.attachments()) {
        if (attachment.isNull())
            continue;
        text += QStringLiteral("--") + boundary +
                QStringLiteral("\r\nContent-Disposition: attachment; filename=\"") +
                toMimeEncodedWord(attachment.fileName()) + QStringLiteral("\"\r\nContent-Type: ") +
                attachment.contentType() +
                QStringLiteral("\r\nContent-Transfer-Encoding: base64\r\n\r\n");
        text += base64Lines(attachment.data());
    }
    if (isMultipart)
        text += QStringLiteral("--") + boundary + QStringLiteral("--\r\n");

    // Transparency: a line that begins with a full stop gets one more.
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('.'));
    text.replace(QStringLiteral("\n."), QStringLiteral("\n.."));
    return text.toUtf8() + QByteArrayLiteral(".\r\n");
}

} // namespace email_kit_impl
