/*
 * Tests the making of a self-signed certificate and the reading of a certificate with its private
 * key from PEM, with the openssl program as the source of input files and as a second reader of
 * the result. initTestCase() writes the keys and certificates to a temporary directory, and later
 * slots fetch them by name through material(). Error lists go in holding "stale", which shows
 * whether old content is removed. If openssl cannot be run, the setup fails and Qt Test does not
 * go on to the other slots.
 */
#include "log_capture.h"
#include "ssl_certificate_util.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using test_support::LogCapture;

namespace {

// Standard output of a successful openssl run, or nothing.
std::optional<QByteArray> runOpenSsl(const QStringList &arguments,
                                     const QString &workingDirectory = QString())
{
    QProcess openssl;
    // An empty directory leaves the process in the working directory of the test itself.
    openssl.setWorkingDirectory(workingDirectory);
    openssl.start("openssl", arguments);
    // waitForFinished() also returns false when the program could not be started, so a missing
    // openssl ends here just as a timeout of 60 seconds does.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        qWarning() << "openssl" << arguments << "failed:" << openssl.readAllStandardError();
        return std::nullopt;
    }
    // Success with no output is an optional holding an empty array, so callers must test the
    // optional and not its bytes.
    return openssl.readAllStandardOutput();
}

} // namespace

class TestSslCertificate : public QObject
{
    Q_OBJECT

private:
    // A file that cannot be opened gives an empty array. The "empty key text" row relies on this
    // by naming a file that does not exist.
    QByteArray material(const QString &name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    SslCertificate m_selfSigned;
    // Starts with an entry so that selfSignedCertificate() can tell a list that was cleared from
    // one that was not touched.
    QStringList m_selfSignedErrors{"stale"};

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString dir = m_dir.path();
        // -nodes leaves the key without encryption, so it can be read with an empty pass phrase.
        const QStringList rsa{
            "req",  "-x509",   "-newkey", "rsa:2048",       "-nodes", "-keyout", "rsa.key",
            "-out", "rsa.crt", "-subj",   "/CN=rsa server", "-days",  "10"};
        QVERIFY(runOpenSsl(rsa, dir));
        const QStringList ec{"req",
                             "-x509",
                             "-newkey",
                             "ec",
                             "-pkeyopt",
                             "ec_paramgen_curve:prime256v1",
                             "-nodes",
                             "-keyout",
                             "ec.key",
                             "-out",
                             "ec.crt",
                             "-subj",
                             "/CN=ec server",
                             "-days",
                             "10"};
        QVERIFY(runOpenSsl(ec, dir));
        // Encrypts the key made above, so it has to run after that step. Both key files hold the
        // same key and fit rsa.crt.
        const QStringList encrypt{"pkey",     "-in",         "rsa.key", "-aes256",
                                  "-passout", "pass:secret", "-out",    "rsa_encrypted.key"};
        QVERIFY(runOpenSsl(encrypt, dir));
        const QStringList ed25519{"req",     "-x509",       "-newkey", "ed25519",     "-nodes",
                                  "-keyout", "ed25519.key", "-out",    "ed25519.crt", "-subj",
                                  "/CN=ed",  "-days",       "10"};
        QVERIFY(runOpenSsl(ed25519, dir));
        // The RSA certificate goes in first; the "chain keeps first" row depends on this order.
        QFile chain(m_dir.filePath("chain.crt"));
        QVERIFY(chain.open(QIODevice::WriteOnly));
        chain.write(material("rsa.crt") + material("ec.crt"));
        // Closing flushes the text to disk before a later slot reads it back.
        chain.close();

        // The result is judged in selfSignedCertificate() and not here, so a failure shows up
        // there and does not keep the PEM slots from running.
        m_selfSigned = createSelfSignedSslCertificate(&m_selfSignedErrors);
    }

    void selfSignedCertificate()
    {
        QVERIFY(!m_selfSigned.isNull());
        QVERIFY(m_selfSignedErrors.isEmpty());
        const QSslCertificate &certificate = m_selfSigned.certificate();
        QVERIFY(!certificate.isNull());
        // The validity is 1095 days of 86400 seconds, with no day added for a leap year.
        QCOMPARE(certificate.effectiveDate().secsTo(certificate.expiryDate()), 94608000);
        // The absolute value accepts a start slightly before or after the present, up to ten
        // minutes either way.
        QVERIFY(qAbs(certificate.effectiveDate().secsTo(QDateTime::currentDateTimeUtc())) < 600);
        QCOMPARE(m_selfSigned.privateKey().algorithm(), QSsl::Rsa);
        QCOMPARE(m_selfSigned.privateKey().type(), QSsl::PrivateKey);
        QCOMPARE(m_selfSigned.privateKey().length(), 4096);

        const QString file = m_dir.filePath("self_signed.crt");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(certificate.toPem());
        out.close();
        // The certificate is printed by openssl, so the checks below do not depend on how the
        // framework reads it.
        const auto output = runOpenSsl(
            {"x509", "-in", file, "-noout", "-text", "-subject", "-issuer", "-nameopt", "RFC2253"});
        QVERIFY(output);
        const QString text = QString::fromLatin1(*output);
        QVERIFY2(text.contains("Version: 1 (0x0)"), qPrintable(text));
        QVERIFY(text.contains("Serial Number: 1 (0x1)"));
        QVERIFY(text.contains("Signature Algorithm: sha384WithRSAEncryption"));
        QVERIFY(text.contains("Public-Key: (4096 bit)"));
        // Extensions came with version 3 of X.509, so a version 1 certificate has none and openssl
        // prints no such heading.
        QVERIFY(!text.contains("X509v3"));
        // An empty name leaves nothing after the equals sign. The multiline option is needed
        // because this line sits in the middle of the output, where ^ and $ would otherwise not
        // match.
        QVERIFY(text.contains(
            QRegularExpression("^subject=\\s*$", QRegularExpression::MultilineOption)));
        QVERIFY(text.contains(
            QRegularExpression("^issuer=\\s*$", QRegularExpression::MultilineOption)));

        // The key belongs to the certificate and is handed on unencrypted.
        const QByteArray keyPem = m_selfSigned.privateKey().toPem();
        // Both usual PEM forms of an encrypted key contain this word, one in its BEGIN line and
        // the other in a header.
        QVERIFY(!keyPem.contains("ENCRYPTED"));
        // The reader refuses a key that belongs to another certificate, as fromPemFails() shows,
        // so getting an equal object back proves that the two parts fit.
        QCOMPARE(createSslCertificateFromPem(certificate.toPem(), keyPem, QByteArray()),
                 m_selfSigned);
    }

    void fromPem_data()
    {
        QTest::addColumn<QString>("certificateFile");
        QTest::addColumn<QString>("keyFile");
        QTest::addColumn<QByteArray>("passPhrase");
        QTest::addColumn<QString>("expectedCertificateFile");
        QTest::addColumn<int>("algorithm");
        QTest::newRow("rsa") << "rsa.crt"
                             << "rsa.key" << QByteArray() << "rsa.crt" << int(QSsl::Rsa);
        // The pass phrase is the one given to openssl in initTestCase(). The same certificate is
        // expected as without encryption.
        QTest::newRow("encrypted rsa")
            << "rsa.crt"
            << "rsa_encrypted.key" << QByteArray("secret") << "rsa.crt" << int(QSsl::Rsa);
        QTest::newRow("ec") << "ec.crt"
                            << "ec.key" << QByteArray() << "ec.crt" << int(QSsl::Ec);
        // rsa.key fits the first certificate of the chain and not the second, so picking the wrong
        // one would fail on the key as well.
        QTest::newRow("chain keeps first")
            << "chain.crt"
            << "rsa.key" << QByteArray() << "rsa.crt" << int(QSsl::Rsa);
    }

    void fromPem()
    {
        QFETCH(QString, certificateFile);
        QFETCH(QString, keyFile);
        QFETCH(QByteArray, passPhrase);
        QFETCH(QString, expectedCertificateFile);
        QFETCH(int, algorithm);
        LogCapture capture;
        QStringList errors{"stale"};
        const SslCertificate result = createSslCertificateFromPem(
            material(certificateFile), material(keyFile), passPhrase, &errors);
        QVERIFY(!result.isNull());
        QVERIFY(errors.isEmpty());
        QCOMPARE(result.certificate(),
                 QSslCertificate(material(expectedCertificateFile), QSsl::Pem));
        QCOMPARE(int(result.privateKey().algorithm()), algorithm);
        QVERIFY(!result.privateKey().isNull());
        const QByteArray keyPem = result.privateKey().toPem();
        // For the encrypted row this shows that the key comes out without its pass phrase.
        QVERIFY(!keyPem.contains("ENCRYPTED"));
        // Readable without a pass phrase, by the framework and by OpenSSL.
        QCOMPARE(QSslKey(keyPem, QSsl::KeyAlgorithm(algorithm)), result.privateKey());
        QCOMPARE(capture.count(), 0);
    }

    void fromPemFails_data()
    {
        QTest::addColumn<QString>("certificateFile");
        QTest::addColumn<QString>("keyFile");
        QTest::addColumn<QByteArray>("passPhrase");
        // A private key is valid PEM text but holds no certificate; the next row swaps the roles.
        QTest::newRow("no certificate") << "rsa.key"
                                        << "rsa.key" << QByteArray();
        QTest::newRow("no key") << "rsa.crt"
                                << "rsa.crt" << QByteArray();
        QTest::newRow("empty key text") << "rsa.crt"
                                        << "missing" << QByteArray();
        QTest::newRow("wrong pass phrase") << "rsa.crt"
                                           << "rsa_encrypted.key" << QByteArray("wrong");
        QTest::newRow("no pass phrase") << "rsa.crt"
                                        << "rsa_encrypted.key" << QByteArray();
        // Both texts can be read by themselves; what fails is the comparison of the key with the
        // certificate.
        QTest::newRow("key of another certificate") << "rsa.crt"
                                                    << "ec.key" << QByteArray();
        // Key and certificate belong together here, so the cause is the key type: QSslKey has no
        // algorithm for Ed25519.
        QTest::newRow("key type the framework cannot read") << "ed25519.crt"
                                                            << "ed25519.key" << QByteArray();
    }

    void fromPemFails()
    {
        QFETCH(QString, certificateFile);
        QFETCH(QString, keyFile);
        QFETCH(QByteArray, passPhrase);
        LogCapture capture;
        QStringList errors{"stale"};
        const SslCertificate result = createSslCertificateFromPem(
            material(certificateFile), material(keyFile), passPhrase, &errors);
        // A failure must leave both parts null, so that a caller is not given a certificate
        // without its key.
        QVERIFY(result.isNull());
        QVERIFY(result.certificate().isNull());
        QVERIFY(result.privateKey().isNull());
        // The list must be replaced and not extended: it holds at least one new line, the old
        // entry is gone and no line is blank.
        QVERIFY(!errors.isEmpty());
        QVERIFY(!errors.contains("stale"));
        for (const QString &line : errors)
            QVERIFY(!line.isEmpty());

        // Quiet without an error list.
        QVERIFY(
            createSslCertificateFromPem(material(certificateFile), material(keyFile), passPhrase)
                .isNull());
        // Covers both calls above: a failure is told through the result and the list, not through
        // the log.
        QCOMPARE(capture.count(), 0);
    }

    void equality()
    {
        const SslCertificate rsa =
            createSslCertificateFromPem(material("rsa.crt"), material("rsa.key"), QByteArray());
        const SslCertificate ec =
            createSslCertificateFromPem(material("ec.crt"), material("ec.key"), QByteArray());
        QVERIFY(SslCertificate() == SslCertificate());
        // Objects built separately from the same certificate and key are equal, so the comparison
        // goes by content.
        QVERIFY(rsa == SslCertificate(rsa.certificate(), rsa.privateKey()));
        QVERIFY(rsa != ec);
        QVERIFY(rsa != SslCertificate());
        // An object built from two null parts differs from a default one, so equality does not
        // rest on the parts alone.
        QVERIFY(SslCertificate(QSslCertificate(), QSslKey()) != SslCertificate());
    }
};

QTEST_GUILESS_MAIN(TestSslCertificate)
#include "tst_ssl_certificate.moc"
