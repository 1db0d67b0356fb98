#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

// Adds the compiled-in CA bundle and the platform's CA bundle file to the CA list of
// the process-wide default TLS configuration.
class CaCertificateLoader
{
public:
    // Once, on the main thread, before TLS connections are opened.
    static void loadExtraCaCertificates();

    static QList<QSslCertificate> createCaCertificatesFromApplicationBundle();
    // Empty when the file cannot be read.
    static QList<QSslCertificate> createCaCertificatesFromBundleFile(const QString &path);
    static QList<QSslCertificate> createCaCertificatesFromSystemBundleFiles();

private:
    // PEM or DER certificates, each once, in order of first appearance.
    static QList<QSslCertificate> createCaCertificatesFromBytes(const QByteArray &bytes);
    // Keeps the first of equal certificates; returns how many were removed.
    static qsizetype removeDuplicates(QList<QSslCertificate> *certificates);
};
