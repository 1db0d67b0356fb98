#include "options/smtp_server_options.h"

#include "util/to_string_builder.h"
#include "values/arg_list.h"
#include "values/arg_reader.h"

#include <QDebug>

SmtpServerOptions::SmtpServerOptions(const QString &smtpServerHost, quint16 smtpServerPort,
                                     const QString &userName, const QString &password,
                                     const QString &senderEmail, const QString &senderDisplayName,
                                     bool useSmtpsProtocol, bool isUnencryptedSmtpConnectionAllowed)
    : m_isNull(false)
    , m_smtpServerHost(smtpServerHost)
    , m_smtpServerPort(smtpServerPort)
    , m_userName(userName)
    , m_password(password)
    , m_senderEmail(senderEmail)
    , m_senderDisplayName(senderDisplayName)
    , m_useSmtpsProtocol(useSmtpsProtocol)
    , m_isUnencryptedSmtpConnectionAllowed(isUnencryptedSmtpConnectionAllowed)
{
}

const SmtpServerOptions &SmtpServerOptions::defaultOptions()
{
    static const SmtpServerOptions options = [] {
        SmtpServerOptions result;
        result.m_isNull = false;
        result.m_smtpServerPort = 587;
        return result;
    }();
    return options;
}

SmtpServerOptions SmtpServerOptions::fromByteArray(const QByteArray &data)
{
    ArgReader reader(data);
    SmtpServerOptions options;
    options.m_smtpServerHost = reader.readString();
    options.m_smtpServerPort = reader.readUInt16();
    options.m_userName = reader.readString();
    options.m_password = reader.readString();
    options.m_senderEmail = reader.readString();
    options.m_senderDisplayName = reader.readString();
    options.m_useSmtpsProtocol = reader.readBool();
    options.m_isUnencryptedSmtpConnectionAllowed = reader.readBool();
    if (reader.hasError()) {
        qCritical() << reader.errorText();
        return SmtpServerOptions();
    }
    options.m_isNull = false;
    return options;
}

QByteArray SmtpServerOptions::toByteArray() const
{
    ArgList args;
    args.appendString(m_smtpServerHost);
    args.appendUInt16(m_smtpServerPort);
    args.appendString(m_userName);
    args.appendString(m_password);
    args.appendString(m_senderEmail);
    args.appendString(m_senderDisplayName);
    args.appendBool(m_useSmtpsProtocol);
    args.appendBool(m_isUnencryptedSmtpConnectionAllowed);
    return args.toByteArray();
}

QString SmtpServerOptions::toString() const
{
    ToStringBuilder builder(QStringLiteral("SmtpServerOptions"));
    builder.add(QStringLiteral("m_isNull"), m_isNull);
    builder.add(QStringLiteral("m_smtpServerHost"), m_smtpServerHost);
    builder.add(QStringLiteral("m_smtpServerPort"), qint32(m_smtpServerPort));
    builder.add(QStringLiteral("m_userName"), m_userName);
    builder.add(QStringLiteral("m_password.length()"), qint64(m_password.length()));
    builder.add(QStringLiteral("m_senderEmail"), m_senderEmail);
    builder.add(QStringLiteral("m_senderDisplayName"), m_senderDisplayName);
    builder.add(QStringLiteral("m_useSmtpsProtocol"), m_useSmtpsProtocol);
    builder.add(QStringLiteral("m_isUnencryptedSmtpConnectionAllowed"),
                m_isUnencryptedSmtpConnectionAllowed);
    return builder.toString();
}
