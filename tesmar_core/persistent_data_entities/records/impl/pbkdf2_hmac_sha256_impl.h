#pragma once

#include <QByteArray>

namespace pbkdf2_hmac_sha256_impl {

enum class Rounds { Portable, ShaInstructions };

// Whether this processor has the SHA-256 instructions (and the vector instructions they need).
bool hasShaInstructions();

// pbkdf2HmacSha256 with the iterations after the first on the given rounds; ShaInstructions
// falls back to the portable rounds where the processor lacks them.
QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations, int keyBytes,
                  Rounds rounds);

} // namespace pbkdf2_hmac_sha256_impl
