#pragma once

#include <QByteArray>

// PBKDF2 with HMAC-SHA-256 (RFC 8018): keyBytes bytes derived from password and salt over
// the given number of iterations (at least 1). The two keyed hash states are computed once
// and copied per iteration, which makes it about three times as fast as the TLS library's
// own function, which allocates three digest contexts per iteration; on a processor with the
// SHA-256 instructions the iterations run on them, about a third faster again. Empty when
// keyBytes is not positive.
QByteArray pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt, int iterations,
                            int keyBytes);

namespace pbkdf2_hmac_sha256_impl {

enum class Rounds { Portable, ShaInstructions };

// Whether this processor has the SHA-256 instructions (and the vector instructions they need).
bool hasShaInstructions();

// pbkdf2HmacSha256 with the iterations on the given rounds; ShaInstructions falls back to the
// portable rounds where the processor lacks them.
QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations, int keyBytes,
                  Rounds rounds);

} // namespace pbkdf2_hmac_sha256_impl
