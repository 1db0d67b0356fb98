#pragma once

#include <QByteArray>

// PBKDF2 with HMAC-SHA-256 (RFC 8018): keyBytes bytes derived from password and salt over
// the given number of iterations (at least 1). The two keyed hash states are computed once
// and copied per iteration, which makes it about three times as fast as the TLS library's
// own function, which allocates three digest contexts per iteration. Where the processor has
// the SHA-256 instructions, each iteration compresses its one fixed block in registers,
// without the digest's buffering and padding: about a third faster again. Empty when keyBytes
// is not positive.
QByteArray pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt, int iterations,
                            int keyBytes);
