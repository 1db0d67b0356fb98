#include "records/impl/pbkdf2_hmac_sha256_impl.h"

// The plain SHA-256 state can be copied by value; the digest API has no such state.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define TESMAR_PBKDF2_SHA_INSTRUCTIONS 1
#include <cpuid.h>
#include <immintrin.h>
#endif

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

// The iterations after the first: each hashes the digest before it, and the block is the
// exclusive or of all digests.
void iteratePortable(HmacStates &states, int count)
{
    for (int iteration = 0; iteration < count; ++iteration) {
        states.work = states.inner;
        SHA256_Update(&states.work, states.digest, kDigestBytes);
        states.finishInto(states.digest);
        for (int i = 0; i < kDigestBytes; ++i)
            states.block[i] ^= states.digest[i];
    }
}

#ifdef TESMAR_PBKDF2_SHA_INSTRUCTIONS

#define TESMAR_SHA_TARGET __attribute__((target("sha,sse4.1,ssse3")))

alignas(16) constexpr std::uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Vectors are named by their words from the highest lane down, as the instructions' manuals
// name them: the state as the instructions hold it is words A, B, E, F and C, D, G, H. Message
// words run the other way, the first in the lowest lane.
struct ShaState {
    __m128i abef;
    __m128i cdgh;
};

TESMAR_SHA_TARGET inline ShaState shaStateOf(const SHA_LONG *words)
{
    const __m128i cdab =
        _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(words)), 0xB1);
    const __m128i efgh =
        _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(words + 4)), 0x1B);
    return {_mm_alignr_epi8(cdab, efgh, 8), _mm_blend_epi16(efgh, cdab, 0xF0)};
}

// The state's words A to H as message words, the first two quarters of the next block.
TESMAR_SHA_TARGET inline void wordsOf(const ShaState &state, __m128i *words0to3, __m128i *words4to7)
{
    const __m128i feba = _mm_shuffle_epi32(state.abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(state.cdgh, 0xB1);
    *words0to3 = _mm_blend_epi16(feba, dchg, 0xF0);
    *words4to7 = _mm_alignr_epi8(dchg, feba, 8);
}

// Four rounds with the quarter's message words and their constants.
TESMAR_SHA_TARGET inline void fourRounds(__m128i *abef, __m128i *cdgh, __m128i quarter,
                                         const __m128i *constants)
{
    __m128i message = _mm_add_epi32(quarter, _mm_load_si128(constants));
    *cdgh = _mm_sha256rnds2_epu32(*cdgh, *abef, message);
    message = _mm_shuffle_epi32(message, 0x0E);
    *abef = _mm_sha256rnds2_epu32(*abef, *cdgh, message);
}

// The message words sixteen after q0's, from the four quarters q0 to q3.
TESMAR_SHA_TARGET inline __m128i nextQuarter(__m128i q0, __m128i q1, __m128i q2, __m128i q3)
{
    return _mm_sha256msg2_epu32(
        _mm_add_epi32(_mm_sha256msg1_epu32(q0, q1), _mm_alignr_epi8(q3, q2, 4)), q3);
}

// The compression of one block, given as four quarters of message words, into the state.
TESMAR_SHA_TARGET inline void compress(ShaState *state, __m128i q0, __m128i q1, __m128i q2,
                                       __m128i q3)
{
    __m128i abef = state->abef;
    __m128i cdgh = state->cdgh;
    const auto *constants = reinterpret_cast<const __m128i *>(kRoundConstants);
    for (int pass = 0; pass < 3; ++pass, constants += 4) {
        fourRounds(&abef, &cdgh, q0, constants);
        q0 = nextQuarter(q0, q1, q2, q3);
        fourRounds(&abef, &cdgh, q1, constants + 1);
        q1 = nextQuarter(q1, q2, q3, q0);
        fourRounds(&abef, &cdgh, q2, constants + 2);
        q2 = nextQuarter(q2, q3, q0, q1);
        fourRounds(&abef, &cdgh, q3, constants + 3);
        q3 = nextQuarter(q3, q0, q1, q2);
    }
    fourRounds(&abef, &cdgh, q0, constants);
    fourRounds(&abef, &cdgh, q1, constants + 1);
    fourRounds(&abef, &cdgh, q2, constants + 2);
    fourRounds(&abef, &cdgh, q3, constants + 3);
    state->abef = _mm_add_epi32(abef, state->abef);
    state->cdgh = _mm_add_epi32(cdgh, state->cdgh);
}

// Four words from the sixteen bytes, and back, with the byte order of byteOrder.
TESMAR_SHA_TARGET inline __m128i bigEndianWordsAt(const unsigned char *bytes, __m128i byteOrder)
{
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes)), byteOrder);
}

TESMAR_SHA_TARGET inline void storeBigEndian(unsigned char *bytes, __m128i words, __m128i byteOrder)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(bytes), _mm_shuffle_epi8(words, byteOrder));
}

// The two keyed states in the instructions' form, as secret as the password: wiped at the
// end. What the processor's registers held is beyond reach.
struct KeyedShaStates {
    ShaState inner;
    ShaState outer;

    ~KeyedShaStates() { OPENSSL_cleanse(this, sizeof(*this)); }
};

// iteratePortable on the SHA-256 instructions. Each hashed message is one digest after a keyed
// block, so its block is the digest's words and a fixed padding for 96 bytes; the digests stay
// words from one compression to the next.
TESMAR_SHA_TARGET void iterateWithShaInstructions(HmacStates &states, int count)
{
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    const __m128i padding = _mm_set_epi32(0, 0, 0, int(0x80000000u));
    const __m128i length = _mm_set_epi32((kBlockBytes + kDigestBytes) * 8, 0, 0, 0);
    const KeyedShaStates keyed{shaStateOf(states.inner.h), shaStateOf(states.outer.h)};
    __m128i low = bigEndianWordsAt(states.digest, byteOrder);
    __m128i high = bigEndianWordsAt(states.digest + 16, byteOrder);
    __m128i sumLow = bigEndianWordsAt(states.block, byteOrder);
    __m128i sumHigh = bigEndianWordsAt(states.block + 16, byteOrder);
    for (int iteration = 0; iteration < count; ++iteration) {
        ShaState state = keyed.inner;
        compress(&state, low, high, padding, length);
        wordsOf(state, &low, &high);
        state = keyed.outer;
        compress(&state, low, high, padding, length);
        wordsOf(state, &low, &high);
        sumLow = _mm_xor_si128(sumLow, low);
        sumHigh = _mm_xor_si128(sumHigh, high);
    }
    storeBigEndian(states.block, sumLow, byteOrder);
    storeBigEndian(states.block + 16, sumHigh, byteOrder);
}

bool detectShaInstructions()
{
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0 || (ecx & bit_SSSE3) == 0 ||
        (ecx & bit_SSE4_1) == 0)
        return false;
    return __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0 && (ebx & bit_SHA) != 0;
}

#endif

} // namespace

namespace pbkdf2_hmac_sha256_impl {

bool hasShaInstructions()
{
#ifdef TESMAR_PBKDF2_SHA_INSTRUCTIONS
    static const bool has = detectShaInstructions();
    return has;
#else
    return false;
#endif
}

QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations, int keyBytes,
                  Rounds rounds)
{
    if (keyBytes <= 0)
        return QByteArray();
    [[maybe_unused]] const bool isOnShaInstructions =
        rounds == Rounds::ShaInstructions && hasShaInstructions();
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
#ifdef TESMAR_PBKDF2_SHA_INSTRUCTIONS
        if (isOnShaInstructions)
            iterateWithShaInstructions(states, iterations - 1);
        else
#endif
            iteratePortable(states, iterations - 1);
        const int taken = std::min(keyBytes, kDigestBytes);
        std::memcpy(out, states.block, size_t(taken));
        out += taken;
        keyBytes -= taken;
    }
    return derived;
}

} // namespace pbkdf2_hmac_sha256_impl
