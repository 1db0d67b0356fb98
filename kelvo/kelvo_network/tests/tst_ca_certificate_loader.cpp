/*
 * Runs the CA certificate loader on the bundle in the application resources, on bundle files
 * written to a temporary directory and on the platform bundle, and compares both the certificates
 * returned and the log lines captured. The slots share m_application: the first one fills it, and
 * later ones take their PEM and DER input and their expected results from it, so their order
 * matters. The last slot changes the default SSL configuration of the whole process.
 */
#include "ca_certificate_loader.h"
#include "log_capture.h"

#include <QDir>
#include <QFile>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

using test_support::LogCapture;

namespace {

// systemBundleFile() skips itself on machines that do not have this file.
const QString systemBundle = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");

// Each certificate must be found first at its own position. For A, B, A the third lookup gives 0
// instead of 2, so the result is false. An empty list counts as distinct.
bool allDistinct(const QList<QSslCertificate> &certificates)
{
    for (qsizetype i = 0; i < certificates.size(); ++i) {
        if (certificates.indexOf(certificates[i]) != i)
            return false;
    }
    return true;
}

// Keeps the first occurrence and the order, so B, A, B becomes B, A. The order matters because the
// result is compared with the default configuration as a list, not as a set.
QList<QSslCertificate> withoutDuplicates(const QList<QSslCertificate> &certificates)
{
    QList<QSslCertificate> unique;
    for (const QSslCertificate &certificate : certificates) {
        if (!unique.contains(certificate))
            unique.append(certificate);
    }
    return unique;
}

} // namespace

class TestCaCertificateLoader : public QObject
{
    Q_OBJECT

private:
    // Returns the full path, which callers repeat in the expected log text, or an empty string
    // when opening fails or the write falls short. The file is closed on return, so buffered bytes
    // are on disk before the loader reads them.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    QTemporaryDir m_dir;
    // The expected lists in bundleFile_data() hold indexes into this list.
    QList<QSslCertificate> m_application;

private slots:
    void applicationBundle()
    {
        LogCapture capture;
        m_application = CaCertificateLoader::createCaCertificatesFromApplicationBundle();
        // The bundle rows use entries 0 and 1, which have to exist and differ, or the rows with a
        // repeat would prove nothing.
        QVERIFY(m_application.size() > 2);
        QVERIFY(allDistinct(m_application));
        QCOMPARE(capture.texts(QtDebugMsg), QStringList{QString::number(m_application.size()) +
                                                        " created from bundle in app resources."});
        QCOMPARE(capture.count(), 1);
    }

    void bundleFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("expected");
        // value() gives a null certificate when the list is too short, so the rows can still be
        // built after applicationBundle() has failed.
        const QSslCertificate first = m_application.value(0);
        const QSslCertificate second = m_application.value(1);
        const QList<int> both{0, 1};
        QTest::newRow("pem") << "pem.crt" << first.toPem() + second.toPem() << both;
        // The input is second, first, second, and the result is expected as {1, 0}: the first
        // occurrence decides the place and the later one is dropped.
        QTest::newRow("pem with a repeat")
            << "repeat.crt" << second.toPem() + first.toPem() + second.toPem() << QList<int>{1, 0};
        // DER certificates can be joined without a separator because each states its own length.
        // The file name ends in .crt as for PEM, so the extension does not tell the two formats
        // apart.
        QTest::newRow("der") << "der.crt" << first.toDer() + second.toDer() << both;
        QTest::newRow("der with a repeat")
            << "der_repeat.crt" << first.toDer() + first.toDer() + second.toDer() << both;
    }

    void bundleFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, expected);
        const QString path = writeFile(name, bytes);
        QVERIFY(!path.isEmpty());
        LogCapture capture;
        const QList<QSslCertificate> certificates =
            CaCertificateLoader::createCaCertificatesFromBundleFile(path);
        // A mismatch leaves the slot here, which keeps the indexing below in range.
        QCOMPARE(certificates.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(certificates[i], m_application[expected[i]]);
        // The number logged is the one left after repeats are dropped, so a row with three
        // certificates in its file still expects 2.
        QCOMPARE(capture.texts(QtDebugMsg),
                 QStringList{QString::number(expected.size()) +
                             " ca-certificates created from bundle bundle file: \"" + path + "\""});
    }

    void unreadableBundleFiles()
    {
        LogCapture capture;
        const QString missing = m_dir.filePath("missing.crt");
        QVERIFY(CaCertificateLoader::createCaCertificatesFromBundleFile(missing).isEmpty());
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{"File does not exist: \"" + missing + "\" ."});
        QCOMPARE(capture.texts(QtWarningMsg), QStringList{"Cannot read file: \"" + missing + "\""});

        // Drops the lines about the missing file, so the count below covers the second case alone.
        capture.clear();
        const QString empty = writeFile("no_certificates.crt", "no certificates here\n");
        QVERIFY(CaCertificateLoader::createCaCertificatesFromBundleFile(empty).isEmpty());
        QCOMPARE(capture.texts(QtCriticalMsg),
                 QStringList{"No ca-certificates created from bundle file: \"" + empty + "\""});
        QCOMPARE(capture.count(), 1);
    }

    void systemBundleFile()
    {
        if (!QFileInfo(systemBundle).isFile())
            QSKIP("no platform CA bundle on this machine");
        const QList<QSslCertificate> certificates =
            CaCertificateLoader::createCaCertificatesFromSystemBundleFiles();
        QVERIFY(!certificates.isEmpty());
        // Where this path exists, the search for system bundles must return just its certificates,
        // in the same order.
        QCOMPARE(certificates,
                 CaCertificateLoader::createCaCertificatesFromBundleFile(systemBundle));
    }

    // Changes the process-wide default, so it runs last.
    void loadExtraCaCertificates()
    {
        // Taken before the load, since the certificates already present must come first in the
        // result.
        const QList<QSslCertificate> before =
            QSslConfiguration::defaultConfiguration().caCertificates();
        const QList<QSslCertificate> system =
            CaCertificateLoader::createCaCertificatesFromSystemBundleFiles();
        const QList<QSslCertificate> all = before + m_application + system;
        // With A, B present, B, C from the application and C, D from the system, the expected list
        // is A, B, C, D and two duplicates are reported.
        const QList<QSslCertificate> expected = withoutDuplicates(all);

        LogCapture capture;
        CaCertificateLoader::loadExtraCaCertificates();
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), expected);
        const QStringList texts = capture.texts(QtDebugMsg);
        QVERIFY(texts.contains(QString::number(expected.size()) +
                               " ca-certificates are currently in the default SSL configuration."));
        if (all.size() != expected.size()) {
            QVERIFY(texts.contains(QString::number(all.size() - expected.size()) +
                                   " duplicated ca-certificates ignored."));
        }

        // A second run finds everything present already.
        capture.clear();
        CaCertificateLoader::loadExtraCaCertificates();
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), expected);
        // Now both sources are duplicates in full. The number is the sum of the two list sizes, so
        // a certificate found in both sources counts twice.
        QVERIFY(capture.texts(QtDebugMsg)
                    .contains(QString::number(m_application.size() + system.size()) +
                              " duplicated ca-certificates ignored."));
    }
};

QTEST_GUILESS_MAIN(TestCaCertificateLoader)
#include "tst_ca_certificate_loader.moc"
