#include "fuzz_support.h"
#include "tokens/impl/push_tokens_reply.h"

#include <cstddef>
#include <cstdint>

using push_notification_sender_impl::PushToken;
using push_notification_sender_impl::PushTokensReply;

namespace {

// The time left to an expiry is counted in milliseconds from now: the expiry must be a time
// whose milliseconds leave room for that.
void checkExpiration(const PushToken &token)
{
    if (token.isNull())
        return;
    const QDateTime &expiration = token.expirationTime();
    if (!expiration.isValid() || expiration.toSecsSinceEpoch() < 0 ||
        expiration.toSecsSinceEpoch() > Q_INT64_C(253402300799))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = inputBytes(data, size);
    PushTokensReply reply;
    if (!PushTokensReply::fromJson(body, reply))
        return 0;
    checkExpiration(reply.apnsToken());
    checkExpiration(reply.fcmToken());
    return 0;
}
