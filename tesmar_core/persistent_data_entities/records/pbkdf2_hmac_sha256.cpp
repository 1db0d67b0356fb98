#include "records/pbkdf2_hmac_sha256.h"

// The plain SHA-256 state can be copied by value; the digest API has no such state.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kBlockBytes = SHA256_CBLOCK;
constexpr int kDigestBytes = SHA256_DIGEST_LENGTH;

// Wipes the secrets of a derivation when it ends.
struct HmacStates {
    SHA256_CTX inner;
    SHA256_CTX outer;
    unsigned char digest[kDigestBytes];
    unsigned char block[kDigestBytes];
    SHA256_CTX work;

    ~HmacStates() { OPENSSL_cleanse(this, sizeof(*this)); }

    // Ends the inner hash in work and hashes its digest with the outer key, into out.
    void finishInto(unsigned char *out)
    {
        SHA256_Final(out, &work);
        work = outer;
        SHA256_Update(&work, out, kDigestBytes);
        SHA256_Final(out, &work);
    }
};

} // namespace

QByteArray pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt, int iterations,
                            int keyBytes)
{
    if (keyBytes <= 0)
        return QByteArray();
    HmacStates states;
    unsigned char key[kBlockBytes] = {};
    if (password.size() > kBlockBytes)
        SHA256(reinterpret_cast<const unsigned char *>(password.constData()),
               size_t(password.size()), key);
    else
        std::memcpy(key, password.constData(), size_t(password.size()));
    unsigned char pad[kBlockBytes];
    for (int i = 0; i < kBlockBytes; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA256_Init(&states.inner);
    SHA256_Update(&states.inner, pad, kBlockBytes);
    for (int i = 0; i < kBlockBytes; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA256_Init(&states.outer);
    SHA256_Update(&states.outer, pad, kBlockBytes);
    OPENSSL_cleanse(key, sizeof(key));
    OPENSSL_cleanse(pad, sizeof(pad));

    QByteArray derived(keyBytes, '\0');
    auto *out = reinterpret_cast<unsigned char *>(derived.data());
    for (quint32 blockIndex = 1; keyBytes > 0; ++blockIndex) {
        const unsigned char counter[4] = {static_cast<unsigned char>(blockIndex >> 24),
                                          static_cast<unsigned char>(blockIndex >> 16),
                                          static_cast<unsigned char>(blockIndex >> 8),
                                          static_cast<unsigned char>(blockIndex)};
        states.work = states.inner;
        SHA256_Update(&states.work, salt.constData(), size_t(salt.size()));
        SHA256_Update(&states.work, counter, sizeof(counter));
        states.finishInto(states.digest);
        std::memcpy(states.block, states.digest, kDigestBytes);
        for (int iteration = 1; iteration < iterations; ++iteration) {
            states.work = states.inner;
            SHA256_Update(&states.work, states.digest, kDigestBytes);
            states.finishInto(states.digest);
            for (int i = 0; i < kDigestBytes; ++i)
                states.block[i] ^= states.digest[i];
        }
        const int taken = std::min(keyBytes, kDigestBytes);
        std::memcpy(out, states.block, size_t(taken));
        out += taken;
        keyBytes -= taken;
    }
    return derived;
}
