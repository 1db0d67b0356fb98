#include "messages/shapes/nested_value_bytes.h"

#include "messages/shapes/impl/id_list_byte_array.h"
#include "serializers/impl/attachment_serializer.h"
#include "serializers/impl/room_serializer.h"
#include "serializers/impl/svc_video_frame_serializer.h"
#include "serializers/impl/text_message_serializer.h"
#include "serializers/impl/user_picture_serializer.h"
#include "serializers/impl/user_serializer.h"
#include "serializers/impl/user_session_info_serializer.h"
#include "serializers/impl/user_to_import_serializer.h"
#include "wire/impl/network_message_util.h"

#include <limits>

namespace client_server_protocol {

using client_server_protocol_impl::IdListByteArray;
using client_server_protocol_impl::NetworkMessageUtil;
using client_server_protocol_impl::RoomSerializer;
using client_server_protocol_impl::SvcVideoFrameSerializer;
using client_server_protocol_impl::UserPictureSerializer;
using client_server_protocol_impl::UserSerializer;
using client_server_protocol_impl::UserSessionInfoSerializer;
using client_server_protocol_impl::UserToImportSerializer;

QByteArray NestedValueBytes::toByteArray(const QMap<qint64, qint64> &idToLastModifiedMap)
{
    return NetworkMessageUtil::toByteArray(idToLastModifiedMap);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes,
                                     QMap<qint64, qint64> *idToLastModifiedMap)
{
    return NetworkMessageUtil::fromByteArray(bytes, idToLastModifiedMap);
}

QByteArray NestedValueBytes::toByteArray(const QMap<qint64, QByteArray> &idToChecksumMap)
{
    return NetworkMessageUtil::toByteArray(idToChecksumMap);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes,
                                     QMap<qint64, QByteArray> *idToChecksumMap)
{
    return NetworkMessageUtil::fromByteArray(bytes, idToChecksumMap);
}

QByteArray NestedValueBytes::toByteArray(const FlatSet<qint64> &ids)
{
    return IdListByteArray::toByteArray(ids);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, FlatSet<qint64> *ids)
{
    *ids = IdListByteArray::fromByteArray(bytes);
    return true;
}

QByteArray NestedValueBytes::toByteArray(const EntityPageList &pages)
{
    return NetworkMessageUtil::toByteArray(pages);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, EntityPageList *pages)
{
    return NetworkMessageUtil::fromByteArray(bytes, pages);
}

QByteArray NestedValueBytes::toByteArray(const User &user)
{
    return UserSerializer::toByteArray(user);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, User *user)
{
    return UserSerializer::fromByteArray(bytes, user);
}

QByteArray NestedValueBytes::toByteArray(const Attachment &attachment)
{
    return AttachmentSerializer::toByteArray(attachment);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, Attachment *attachment)
{
    return AttachmentSerializer::fromByteArray(bytes, attachment);
}

QByteArray NestedValueBytes::toByteArray(const TextMessage &textMessage)
{
    return TextMessageSerializer::toByteArray(textMessage);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, TextMessage *textMessage)
{
    return TextMessageSerializer::fromByteArray(bytes, textMessage);
}

QByteArray NestedValueBytes::toByteArray(const TextMessageSet &textMessages)
{
    return TextMessageSerializer::toByteArray(textMessages, std::numeric_limits<qint32>::max(),
                                              nullptr);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, TextMessageSet *textMessages)
{
    return TextMessageSerializer::fromByteArray(bytes, textMessages);
}

QByteArray NestedValueBytes::toByteArray(const UserSessionInfo &userSessionInfo)
{
    return UserSessionInfoSerializer::toByteArray(userSessionInfo);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, UserSessionInfo *userSessionInfo)
{
    return UserSessionInfoSerializer::fromByteArray(bytes, userSessionInfo);
}

QByteArray NestedValueBytes::toByteArray(const UserSet &users)
{
    return UserSerializer::toByteArray(users.users());
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, UserSet *users)
{
    QList<User> list;
    if (!UserSerializer::fromByteArray(bytes, &list)) {
        return false;
    }
    *users = UserSet(list);
    return true;
}

QByteArray NestedValueBytes::toByteArray(const UserSessionInfoList &userSessionInfos)
{
    return UserSessionInfoSerializer::toByteArray(userSessionInfos);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, UserSessionInfoList *userSessionInfos)
{
    return UserSessionInfoSerializer::fromByteArray(bytes, userSessionInfos);
}

QByteArray NestedValueBytes::toByteArray(const AttachmentSet &attachments)
{
    return AttachmentSerializer::toByteArray(attachments);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, AttachmentSet *attachments)
{
    return AttachmentSerializer::fromByteArray(bytes, attachments);
}

QByteArray NestedValueBytes::toByteArray(const RoomSet &rooms)
{
    return RoomSerializer::toByteArray(rooms);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, RoomSet *rooms)
{
    return RoomSerializer::fromByteArray(bytes, rooms);
}

QByteArray NestedValueBytes::toByteArray(const UserToRoomRelationSet &relations)
{
    return NetworkMessageUtil::toByteArray(relations.relations());
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, UserToRoomRelationSet *relations)
{
    QList<UserToRoomRelation> list;
    if (!NetworkMessageUtil::fromByteArray(bytes, &list)) {
        return false;
    }
    *relations = UserToRoomRelationSet(list);
    return true;
}

QByteArray NestedValueBytes::toByteArray(const UsersToRoomsChart &chart)
{
    return chart.isNull() ? QByteArray() : NetworkMessageUtil::toByteArray(chart);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, UsersToRoomsChart *chart)
{
    if (bytes.isEmpty()) {
        *chart = UsersToRoomsChart();
        return true;
    }
    return NetworkMessageUtil::fromByteArray(bytes, chart);
}

QByteArray NestedValueBytes::toByteArray(const UserPicture &userPicture)
{
    return UserPictureSerializer::toByteArray(userPicture);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, UserPicture *userPicture)
{
    return UserPictureSerializer::fromByteArray(bytes, userPicture);
}

QByteArray NestedValueBytes::toByteArray(const SvcVideoFrame &frame)
{
    return SvcVideoFrameSerializer::toByteArray(frame);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, SvcVideoFrame *frame)
{
    return SvcVideoFrameSerializer::fromByteArray(bytes, frame);
}

QByteArray NestedValueBytes::toByteArray(const QList<UserToImport> &usersToImport)
{
    return UserToImportSerializer::toByteArray(usersToImport);
}

bool NestedValueBytes::fromByteArray(const QByteArray &bytes, QList<UserToImport> *usersToImport)
{
    return UserToImportSerializer::fromByteArray(bytes, usersToImport);
}

} // namespace client_server_protocol
