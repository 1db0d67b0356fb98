#include "session/impl/smtp_session_establisher.h"

#include "logging/impl/mail_log.h"
#include "session/impl/smtp_socket.h"

#include <QDebug>
#include <QSslSocket>

namespace email_kit_impl {

namespace {

QString codeText(const SmtpLine &line)
{
    return QString::number(line.code());
}

QString extensionsText(const QMap<QString, QString> &extensions)
{
    QString text;
    QDebug(&text).nospace() << extensions;
    return text;
}

} // namespace

SmtpSessionEstablisher::SmtpSessionEstablisher(SmtpSocket *socket)
    : SmtpExchange(socket, socket)
{
    const bool isSmtps = socket->config().protocol() == SmtpClientConfig::Smtps;
    logInfo(QStringLiteral("Starting %1 session...")
                .arg(isSmtps ? QStringLiteral("SMTPS") : QStringLiteral("SMTP")));
    if (isSmtps) {
        logInfo(QStringLiteral("Starting client encryption..."));
        socket->startClientEncryption();
    }
}

void SmtpSessionEstablisher::setState(SmtpSessionEstablisher::State state)
{
    if (state == m_state)
        return;
    m_state = state;
    const SmtpClientConfig &config = socket()->config();
    switch (state) {
    case SendingEhlo:
        logInfo(QStringLiteral("Sending EHLO message..."));
        m_extensions.clear();
        send("EHLO " + config.host().toUtf8() + "\r\n", WaitingForEhloReply);
        break;
    case SendingStarttls:
        logInfo(QStringLiteral("Sending STARTTLS command..."));
        send(QByteArrayLiteral("STARTTLS\r\n"), WaitingForStarttlsReply);
        break;
    case SendingAuthPlain: {
        logInfo(QStringLiteral("Starting AUTH PLAIN..."));
        const QByteArray credentials =
            '\0' + config.userName().toUtf8() + '\0' + config.password().toUtf8();
        send("AUTH PLAIN " + credentials.toBase64() + "\r\n", WaitingForAuthResult);
        break;
    }
    case SendingAuthLogin:
        logInfo(QStringLiteral("Starting AUTH LOGIN..."));
        send(QByteArrayLiteral("AUTH LOGIN\r\n"), WaitingForAuthLoginPrompt);
        break;
    case SendingAuthLoginUsername:
        logInfo(QStringLiteral("Sending AUTH LOGIN USERNAME credential"));
        send(config.userName().toUtf8().toBase64() + "\r\n", WaitingForAuthLoginPrompt);
        break;
    case SendingAuthLoginPassword:
        logInfo(QStringLiteral("Sending AUTH LOGIN PASSWORD credential"));
        send(config.password().toUtf8().toBase64() + "\r\n", WaitingForAuthResult);
        break;
    case SessionReady:
    case AuthFailed:
    case EncryptionUnavailable:
    case ProtocolFailed:
        emit stateChanged();
        break;
    default:
        break;
    }
}

void SmtpSessionEstablisher::send(const QByteArray &bytes, State next)
{
    if (QSslSocket *sslSocket = socket()->sslSocket())
        sslSocket->write(bytes);
    m_state = next;
    emit stateChanged();
}

void SmtpSessionEstablisher::onNewSmtpLine(const SmtpLine &line)
{
    if (m_state == WaitingForEhloReply) {
        onEhloReply(line);
        return;
    }
    if (!line.isLast())
        return;
    switch (m_state) {
    case WaitingForGreeting:
        if (line.code() == 220) {
            setState(SendingEhlo);
        } else {
            logInfo(QStringLiteral("SMTP Server opening message failure, code: ") + codeText(line));
            setState(ProtocolFailed);
        }
        break;
    case WaitingForStarttlsReply:
        onStarttlsReply(line);
        break;
    case WaitingForAuthLoginPrompt:
        onAuthLoginPrompt(line);
        break;
    case WaitingForAuthResult:
        if (line.code() == 235) {
            logInfo(QStringLiteral("SMTP session ready.."));
            setState(SessionReady);
        } else {
            logWarning(QStringLiteral("SMTP AUTH procedure failed, code: ") + codeText(line));
            setState(AuthFailed);
        }
        break;
    default:
        break;
    }
}

void SmtpSessionEstablisher::onEhloReply(const SmtpLine &line)
{
    if (m_extensions.size() < kMaxExtensionCount || m_extensions.contains(line.firstWord()))
        m_extensions.insert(line.firstWord(), line.restOfLine());
    if (!line.isLast())
        return;
    if (line.code() != 250) {
        logWarning(QStringLiteral("SMTP EHLO failed, code: ") + codeText(line));
        setState(ProtocolFailed);
        return;
    }
    logInfo(QStringLiteral("SMTP EHLO success. Available extensions: ") +
            extensionsText(m_extensions));
    const SmtpClientConfig &config = socket()->config();
    const QSslSocket *sslSocket = socket()->sslSocket();
    if (config.protocol() == SmtpClientConfig::Smtps || config.isUnencryptedConnectionAllowed() ||
        (sslSocket && sslSocket->isEncrypted())) {
        setState(offersAuthPlain() ? SendingAuthPlain : SendingAuthLogin);
    } else if (m_extensions.contains(QStringLiteral("STARTTLS"))) {
        setState(SendingStarttls);
    } else {
        logWarning(QStringLiteral("SMTP Server doesn't support STARTTLS, but Client (config) "
                                  "requires encrypted connection"));
        setState(EncryptionUnavailable);
    }
}

bool SmtpSessionEstablisher::offersAuthPlain() const
{
    const QStringList mechanisms = m_extensions.value(QStringLiteral("AUTH"))
                                       .toUpper()
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return mechanisms.contains(QStringLiteral("PLAIN"));
}

void SmtpSessionEstablisher::onStarttlsReply(const SmtpLine &line)
{
    if (line.code() != 220) {
        logWarning(QStringLiteral("SMTP STARTTLS procedure failed, code: ") + codeText(line));
        setState(ProtocolFailed);
        return;
    }
    logInfo(QStringLiteral("Starting client encryption..."));
    if (QSslSocket *sslSocket = socket()->sslSocket()) {
        connect(
            sslSocket, &QSslSocket::encrypted, this, [this] { setState(SendingEhlo); },
            Qt::SingleShotConnection);
    }
    setState(WaitingForGreeting);
    socket()->startClientEncryption();
}

void SmtpSessionEstablisher::onAuthLoginPrompt(const SmtpLine &line)
{
    if (line.code() != 334) {
        logWarning(QStringLiteral("SMTP AUTH LOGIN procedure failed, code: ") + codeText(line));
        setState(ProtocolFailed);
        return;
    }
    const QString prompt = QString::fromUtf8(QByteArray::fromBase64(line.firstWord().toLatin1()));
    if (prompt.startsWith(QStringLiteral("USERNAME"), Qt::CaseInsensitive)) {
        setState(SendingAuthLoginUsername);
    } else if (prompt.startsWith(QStringLiteral("PASSWORD"), Qt::CaseInsensitive)) {
        setState(SendingAuthLoginPassword);
    } else {
        logWarning(QStringLiteral(
                       "SMTP AUTH LOGIN procedure failed, server requested unknown credential: ") +
                   prompt);
        setState(ProtocolFailed);
    }
}

} // namespace email_kit_impl
