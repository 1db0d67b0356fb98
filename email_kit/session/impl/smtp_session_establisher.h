#pragma once

#include "session/impl/smtp_exchange.h"
#include "session/impl/smtp_line.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

namespace email_kit_impl {

// Walks a new connection through greeting, EHLO, STARTTLS when needed and authentication.
class SmtpSessionEstablisher : public SmtpExchange
{
    Q_OBJECT

public:
    enum State : qint32 {
        WaitingForGreeting = 0,
        SendingEhlo = 1,
        WaitingForEhloReply = 2,
        SendingStarttls = 3,
        WaitingForStarttlsReply = 4,
        SendingAuthPlain = 5,
        SendingAuthLogin = 6,
        WaitingForAuthLoginPrompt = 7,
        SendingAuthLoginUsername = 8,
        SendingAuthLoginPassword = 9,
        WaitingForAuthResult = 10,
        SessionReady = 11,
        AuthFailed = 12,
        EncryptionUnavailable = 13,
        ProtocolFailed = 14
    };
    Q_ENUM(State)

    // Keywords of one EHLO reply beyond this many are not recorded.
    static constexpr qsizetype kMaxExtensionCount = 256;

    // The socket is the parent; with protocol Smtps TLS starts at once.
    explicit SmtpSessionEstablisher(SmtpSocket *socket);

    State state() const { return m_state; }
    // The keywords of the latest EHLO reply with the rest of their lines.
    const QMap<QString, QString> &extensions() const { return m_extensions; }

public slots:
    void onNewSmtpLine(const SmtpLine &line) override;
    void setState(SmtpSessionEstablisher::State state);

private:
    void onEhloReply(const SmtpLine &line);
    void onAuthLoginPrompt(const SmtpLine &line);
    void onStarttlsReply(const SmtpLine &line);
    bool offersAuthPlain() const;
    // Writes to the connection directly and moves on to the waiting state.
    void send(const QByteArray &bytes, State next);

    State m_state = WaitingForGreeting;
    QMap<QString, QString> m_extensions;
};

} // namespace email_kit_impl
