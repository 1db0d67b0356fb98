#include "ssl_certificate_util.h"

#include <QString>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <ctime>
#include <limits>
#include <memory>

namespace {

constexpr int selfSignedKeyBits = 4096;
constexpr long selfSignedValiditySeconds = 94608000; // 1095 days

struct OpenSslDeleter {
    void operator()(BIO *bio) const { BIO_free(bio); }
    void operator()(X509 *certificate) const { X509_free(certificate); }
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
using BioPtr = std::unique_ptr<BIO, OpenSslDeleter>;
using X509Ptr = std::unique_ptr<X509, OpenSslDeleter>;
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslDeleter>;

BioPtr readBuffer(const QByteArray &bytes)
{
    if (bytes.size() > std::numeric_limits<int>::max())
        return nullptr;
    return BioPtr(BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())));
}

QByteArray bufferBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, size);
}

// Refuses to supply a pass phrase, so that nothing asks for one on the terminal.
int noPassPhrase(char *, int, int, void *)
{
    return -1;
}

SslCertificate failure(QStringList *errorLines)
{
    if (errorLines == nullptr) {
        ERR_clear_error();
        return SslCertificate();
    }
    QByteArray report;
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (bio != nullptr) {
        ERR_print_errors(bio.get());
        report = bufferBytes(bio.get());
    }
    ERR_clear_error();
    *errorLines = QString::fromUtf8(report).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return SslCertificate();
}

QSsl::KeyAlgorithm keyAlgorithm(const EVP_PKEY *key)
{
    switch (EVP_PKEY_get_base_id(key)) {
    case EVP_PKEY_RSA:
        return QSsl::Rsa;
    case EVP_PKEY_DSA:
        return QSsl::Dsa;
    case EVP_PKEY_EC:
        return QSsl::Ec;
    case EVP_PKEY_DH:
        return QSsl::Dh;
    default:
        return QSsl::Opaque;
    }
}

SslCertificate toFrameworkTypes(X509 *certificate, EVP_PKEY *key, QStringList *errorLines)
{
    BioPtr certificateBio(BIO_new(BIO_s_mem()));
    if (certificateBio == nullptr || PEM_write_bio_X509(certificateBio.get(), certificate) != 1)
        return failure(errorLines);
    BioPtr keyBio(BIO_new(BIO_s_mem()));
    if (keyBio == nullptr ||
        PEM_write_bio_PrivateKey(keyBio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return failure(errorLines);

    const QSslCertificate sslCertificate(bufferBytes(certificateBio.get()), QSsl::Pem);
    const QSslKey sslKey(bufferBytes(keyBio.get()), keyAlgorithm(key), QSsl::Pem, QSsl::PrivateKey,
                         QByteArray());
    // The framework reads only some key types (not Ed25519, for one).
    if (sslCertificate.isNull() || sslKey.isNull()) {
        failure(errorLines);
        if (errorLines != nullptr)
            errorLines->append(QStringLiteral("Unsupported certificate or private key type."));
        return SslCertificate();
    }
    return SslCertificate(sslCertificate, sslKey);
}

} // namespace

SslCertificate createSslCertificateFromPem(const QByteArray &certificatePem,
                                           const QByteArray &privateKeyPem,
                                           const QByteArray &passPhrase, QStringList *errorLines)
{
    if (errorLines != nullptr)
        errorLines->clear();

    BioPtr certificateBio = readBuffer(certificatePem);
    if (certificateBio == nullptr)
        return failure(errorLines);
    X509Ptr certificate(PEM_read_bio_X509(certificateBio.get(), nullptr, noPassPhrase, nullptr));
    if (certificate == nullptr)
        return failure(errorLines);

    BioPtr keyBio = readBuffer(privateKeyPem);
    if (keyBio == nullptr)
        return failure(errorLines);
    // OpenSSL's default callback hands on a given pass phrase as it is.
    KeyPtr key(passPhrase.isEmpty()
                   ? PEM_read_bio_PrivateKey(keyBio.get(), nullptr, noPassPhrase, nullptr)
                   : PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr,
                                             const_cast<char *>(passPhrase.constData())));
    if (key == nullptr)
        return failure(errorLines);
    if (X509_check_private_key(certificate.get(), key.get()) != 1)
        return failure(errorLines);

    return toFrameworkTypes(certificate.get(), key.get(), errorLines);
}

SslCertificate createSelfSignedSslCertificate(QStringList *errorLines)
{
    if (errorLines != nullptr)
        errorLines->clear();

    KeyPtr key(EVP_RSA_gen(selfSignedKeyBits));
    if (key == nullptr)
        return failure(errorLines);

    X509Ptr certificate(X509_new());
    if (certificate == nullptr)
        return failure(errorLines);
    time_t now = std::time(nullptr);
    // Subject stays empty, no version and no extensions: a version 1 certificate.
    if (ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1) != 1 ||
        X509_time_adj_ex(X509_getm_notBefore(certificate.get()), 0, 0, &now) == nullptr ||
        X509_time_adj_ex(X509_getm_notAfter(certificate.get()), 0, selfSignedValiditySeconds,
                         &now) == nullptr ||
        X509_set_pubkey(certificate.get(), key.get()) != 1 ||
        X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get())) != 1 ||
        X509_sign(certificate.get(), key.get(), EVP_sha384()) <= 0)
        return failure(errorLines);

    return toFrameworkTypes(certificate.get(), key.get(), errorLines);
}

// The RSA method interface is deprecated, with no replacement for a key that the framework holds.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void shareRsaKeyAcrossTlsContexts(const QSslKey &privateKey)
{
    if (privateKey.isNull() || privateKey.algorithm() != QSsl::Rsa ||
        privateKey.type() != QSsl::PrivateKey || privateKey.handle() == nullptr)
        return;
    // OpenSSL signs with a key that has a method of its own through that method, on the object
    // itself, which keeps what it computes. The method is a copy of the library's own, so the
    // results are the same.
    static RSA_METHOD *const sharedMethod = RSA_meth_dup(RSA_PKCS1_OpenSSL());
    RSA *rsa = static_cast<RSA *>(privateKey.handle());
    // Set once only: from then on other threads may be signing with it.
    if (sharedMethod != nullptr && RSA_get_method(rsa) == RSA_PKCS1_OpenSSL())
        RSA_set_method(rsa, sharedMethod);
}
#pragma GCC diagnostic pop
