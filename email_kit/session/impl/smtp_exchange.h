#pragma once

#include "session/impl/smtp_line.h"

#include <QObject>

namespace email_kit_impl {

class SmtpSocket;

// One exchange of commands and replies on an SMTP socket: it is given each reply line the
// socket reads and announces the changes of its state.
class SmtpExchange : public QObject
{
    Q_OBJECT

signals:
    void stateChanged();

public slots:
    virtual void onNewSmtpLine(const SmtpLine &line) = 0;

protected:
    SmtpExchange(SmtpSocket *socket, QObject *parent);

    SmtpSocket *socket() const { return m_socket; }

private:
    SmtpSocket *m_socket;
};

} // namespace email_kit_impl
