#pragma once

#include "smtp_test_server.h"
#include "test_certificates.h"

#include <QTemporaryDir>

#include <memory>

namespace processor_test {

// A real SMTP server with STARTTLS and AUTH of one user, whose certificate authority this
// process trusts from start until the object goes.
class TrustedSmtpTestServer
{
public:
    bool start(const QString &userName, const QString &password)
    {
        if (!m_folder.isValid() || !m_certificates.create(m_folder.path()) ||
            !m_smtp.start({test_support::SmtpTestServer::Mode::StartTls,
                           m_certificates.certificatePath(), m_certificates.keyPath(), userName,
                           password}))
            return false;
        m_trust = std::make_unique<test_support::ScopedTrustedCaCertificates>(
            QList<QSslCertificate>{m_certificates.caCertificate()});
        return true;
    }

    void stop() { m_smtp.stop(); }
    quint16 port() const { return m_smtp.port(); }
    QList<test_support::SmtpTestServer::StoredMessage> messages() const
    {
        return m_smtp.messages();
    }
    bool waitForMessages(int count) const { return m_smtp.waitForMessages(count); }

private:
    QTemporaryDir m_folder;
    test_support::TestCertificates m_certificates;
    test_support::SmtpTestServer m_smtp;
    std::unique_ptr<test_support::ScopedTrustedCaCertificates> m_trust;
};

} // namespace processor_test
