#include "attachment_properties.h"
#include "directory_field_mapping.h"
#include "directory_server_options.h"
#include "fuzz_support.h"
#include "global_permissions.h"
#include "push_notification_options.h"
#include "room_permissions.h"
#include "room_properties.h"
#include "self_signed_ssl_certificate_options.h"
#include "server_ssl_options.h"
#include "smtp_server_options.h"
#include "text_message_properties.h"
#include "text_message_read_timestamps.h"
#include "text_message_user_reactions.h"
#include "user_picture_properties.h"
#include "user_properties.h"
#include "user_self_registration_options.h"
#include "user_to_room_relation_properties.h"
#include "web_api_access_tokens.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceLogs();
    return 0;
}

namespace {

// Reads the blob, prints it and writes it again.
template <typename T> void readBlob(const QByteArray &bytes)
{
    const T value = T::fromByteArray(bytes);
    (void)value.toString();
    (void)value.toByteArray();
}

template <typename T> void readReactions(const QByteArray &bytes)
{
    const T value = T::fromByteArray(bytes);
    (void)value.toByteArray();
}

const std::vector<std::function<void(const QByteArray &)>> &readers()
{
    static const std::vector<std::function<void(const QByteArray &)>> list{
        readBlob<UserProperties>,
        readBlob<UserPictureProperties>,
        readBlob<RoomProperties>,
        readBlob<AttachmentProperties>,
        readBlob<UserToRoomRelationProperties>,
        readBlob<TextMessageProperties>,
        readBlob<TextMessageReadTimestamps>,
        readReactions<TextMessageUserReactions>,
        readBlob<GlobalPermissions>,
        readBlob<RoomPermissions>,
        readBlob<DirectoryFieldMapping>,
        readBlob<DirectoryServerOptions>,
        readBlob<ServerSslOptions>,
        readBlob<SmtpServerOptions>,
        readBlob<PushNotificationOptions>,
        readBlob<UserSelfRegistrationOptions>,
        readBlob<SelfSignedSslCertificateOptions>,
        readBlob<WebApiAccessTokens>,
    };
    return list;
}

} // namespace

// The first byte picks the kind of blob, the rest is the blob.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const auto &list = readers();
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    list[data[0] % list.size()](bytes);
    return 0;
}
