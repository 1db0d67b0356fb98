#include "records/pbkdf2_hmac_sha256.h"
#include "records/impl/pbkdf2_hmac_sha256_impl.h"

QByteArray pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt, int iterations,
                            int keyBytes)
{
    using namespace pbkdf2_hmac_sha256_impl;
    return derive(password, salt, iterations, keyBytes, Rounds::ShaInstructions);
}
