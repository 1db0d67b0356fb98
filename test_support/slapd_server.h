#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace test_support {

// A private directory server for tests: slapd with an mdb database in a temporary folder,
// listening on two free loopback ports, plain LDAP and LDAPS with a throw-away
// self-signed certificate for 127.0.0.1. The suffix entry exists after start(); the test
// adds its own entries. The server ends with the object, or with the test process.
class SlapdServer
{
public:
    struct Options {
        // A suffix whose first part is a dc= component.
        QString suffix = QStringLiteral("dc=example,dc=org");
        // Accepts a bind with a DN and an empty password as an unauthenticated bind.
        bool allowUnauthenticatedBind = false;
        // An entry of the class errObject ends a search that reaches it with the result code
        // of its errCode attribute, and a search based at disconnectingSearchBase() drops the
        // connection, so that tests can have searches end in error results or fail.
        bool errorEntries = false;
        // A default password policy under which every password is about to expire, so that
        // a bind with an entry's password is answered with a password-expiring control.
        bool passwordExpiryWarnings = false;
    };

    SlapdServer();
    explicit SlapdServer(const Options &options);
    ~SlapdServer();
    SlapdServer(const SlapdServer &) = delete;
    SlapdServer &operator=(const SlapdServer &) = delete;

    // False with errorString() when the server does not come up.
    bool start();
    void stop();

    // Run as the root DN; false with errorString() when the tool fails.
    bool addLdif(const QString &ldif);
    bool modifyLdif(const QString &ldif);

    static QString host() { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    quint16 tlsPort() const { return m_tlsPort; }
    QString suffix() const { return m_options.suffix; }
    QString rootDn() const;
    QString rootPassword() const;
    // With Options::errorEntries.
    QString disconnectingSearchBase() const;
    // The PEM certificate presented on the LDAPS port; being self-signed, also its CA.
    QString certificatePath() const;
    QString errorString() const { return m_errorString; }

    // A salted hash for userPassword values.
    static QString passwordHash(const QString &password);

private:
    // With Options::passwordExpiryWarnings.
    QString passwordPolicyDn() const;
    bool prepare();
    bool startOnce(bool *portTaken);
    bool answers() const;
    bool runLdapTool(const QString &program, const QString &ldif);
    QString path(const QString &name) const;

    Options m_options;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    quint16 m_tlsPort = 0;
    QString m_errorString;
};

} // namespace test_support
