#include "ca_certificate_loader.h"

#include "impl/resources.h"
#include "logging/log_level_gate.h"
#include "open_ssl_provider.h"
#include "util/file_util.h"

#include <QDebug>
#include <QFileInfo>
#include <QSslConfiguration>

#include <openssl/err.h>
#include <openssl/x509.h>

void CaCertificateLoader::loadExtraCaCertificates()
{
    loadDefaultOpenSslProvider();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> certificates = configuration.caCertificates();
    certificates += createCaCertificatesFromApplicationBundle();
    certificates += createCaCertificatesFromSystemBundleFiles();
    const qsizetype removed = removeDuplicates(&certificates);
    if (removed > 0)
        KELVO_DEBUG() << removed << "duplicated ca-certificates ignored.";
    configuration.setCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    KELVO_DEBUG() << QSslConfiguration::defaultConfiguration().caCertificates().size()
                  << "ca-certificates are currently in the default SSL configuration.";
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromApplicationBundle()
{
    const QByteArray bytes = kelvo_network_impl::Resources::instance().caCertificatesBundle();
    const QList<QSslCertificate> certificates = createCaCertificatesFromBytes(bytes);
    if (!certificates.isEmpty())
        KELVO_DEBUG() << certificates.size() << "created from bundle in app resources.";
    else
        qCritical() << "No ca-certificates created from bundle in app resources. SSL connections "
                       "may not work properly.";
    return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromBundleFile(const QString &path)
{
    QByteArray bytes;
    if (!FileUtil::readAll(path, &bytes)) {
        qWarning() << "Cannot read file:" << path;
        return {};
    }
    const QList<QSslCertificate> certificates = createCaCertificatesFromBytes(bytes);
    if (!certificates.isEmpty())
        KELVO_DEBUG() << certificates.size()
                      << "ca-certificates created from bundle bundle file:" << path;
    else
        qCritical() << "No ca-certificates created from bundle file:" << path;
    return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromSystemBundleFiles()
{
#if defined(Q_OS_LINUX)
    const QString path = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");
#elif defined(Q_OS_MACOS) || defined(Q_OS_FREEBSD) || defined(Q_OS_OPENBSD)
    const QString path = QStringLiteral("/etc/ssl/cert.pem");
#else
    const QString path;
#endif
    QList<QSslCertificate> certificates;
    if (!path.isEmpty() && QFileInfo(path).isFile())
        certificates += createCaCertificatesFromBundleFile(path);
    removeDuplicates(&certificates);
    return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromBytes(const QByteArray &bytes)
{
    QList<QSslCertificate> certificates = QSslCertificate::fromData(bytes, QSsl::Pem);
    // Walked here: the framework's reader loses certificates after the second one.
    const auto *begin = reinterpret_cast<const unsigned char *>(bytes.constData());
    const unsigned char *next = begin;
    for (;;) {
        const qsizetype left = bytes.size() - (next - begin);
        const unsigned char *start = next;
        X509 *certificate = d2i_X509(nullptr, &next, static_cast<long>(left));
        if (certificate == nullptr)
            break;
        X509_free(certificate);
        const QByteArray der(reinterpret_cast<const char *>(start), next - start);
        const QSslCertificate sslCertificate(der, QSsl::Der);
        if (!sslCertificate.isNull())
            certificates.append(sslCertificate);
    }
    ERR_clear_error();
    removeDuplicates(&certificates);
    return certificates;
}

qsizetype CaCertificateLoader::removeDuplicates(QList<QSslCertificate> *certificates)
{
    QList<QSslCertificate> unique;
    unique.reserve(certificates->size());
    for (const QSslCertificate &certificate : std::as_const(*certificates)) {
        if (!unique.contains(certificate))
            unique.append(certificate);
    }
    const qsizetype removed = certificates->size() - unique.size();
    *certificates = unique;
    return removed;
}
