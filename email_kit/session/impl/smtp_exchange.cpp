#include "session/impl/smtp_exchange.h"

#include "session/impl/smtp_socket.h"

namespace email_kit_impl {

SmtpExchange::SmtpExchange(SmtpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    connect(m_socket, &SmtpSocket::newSmtpLine, this, &SmtpExchange::onNewSmtpLine);
}

} // namespace email_kit_impl
