#pragma once

#include "ssl_certificate.h"

#include <QByteArray>
#include <QSslKey>
#include <QStringList>

// Both helpers return a null value on failure; errorLines, when given, then holds
// OpenSSL's error lines of the calling thread. Nothing is logged.

// The first certificate of certificatePem with the private key of privateKeyPem, which
// must belong to it. An encrypted key needs its pass phrase; an empty pass phrase is
// never asked for.
SslCertificate createSslCertificateFromPem(const QByteArray &certificatePem,
                                           const QByteArray &privateKeyPem,
                                           const QByteArray &passPhrase,
                                           QStringList *errorLines = nullptr);

// A new 4096-bit RSA key with a self-signed certificate valid for 1095 days.
SslCertificate createSelfSignedSslCertificate(QStringList *errorLines = nullptr);

// Lets every TLS context made with an RSA private key sign with the key's own OpenSSL object:
// the framework wraps the key anew in each connection's context, where OpenSSL would otherwise
// copy it for each signature and set up its blinding and Montgomery values again, a sixth of a
// 4096-bit key's handshake. Call it before the key is first used; other keys are left alone.
void shareRsaKeyAcrossTlsContexts(const QSslKey &privateKey);
