#pragma once

#include "charts/users_to_rooms_chart.h"
#include "records/attachment.h"
#include "records/attachment_set.h"
#include "records/entity_page_list.h"
#include "records/flat_set.h"
#include "records/room_set.h"
#include "records/text_message.h"
#include "records/text_message_set.h"
#include "records/user.h"
#include "records/user_picture.h"
#include "records/user_set.h"
#include "records/user_to_import.h"
#include "records/user_to_room_relation_set.h"
#include "sessions/svc_video_frame.h"
#include "sessions/user_session_info.h"
#include "sessions/user_session_info_list.h"

#include <QByteArray>
#include <QList>
#include <QMap>

namespace client_server_protocol {

// The byte forms of the values that the shape templates carry inside ByteArray elements, one
// overload per value type. Readers fill their target and return true, or leave it untouched and
// return false after the critical log line of the underlying serializer; empty bytes give the
// empty or null value.
class NestedValueBytes
{
public:
    static QByteArray toByteArray(const QMap<qint64, qint64> &idToLastModifiedMap);
    static bool fromByteArray(const QByteArray &bytes, QMap<qint64, qint64> *idToLastModifiedMap);

    static QByteArray toByteArray(const QMap<qint64, QByteArray> &idToChecksumMap);
    static bool fromByteArray(const QByteArray &bytes, QMap<qint64, QByteArray> *idToChecksumMap);

    // Each id as 8 little-endian bytes, ascending, with no count. Every whole group of 8 bytes
    // is read as one id, in any order and with repeats; a shorter rest is ignored.
    static QByteArray toByteArray(const FlatSet<qint64> &ids);
    static bool fromByteArray(const QByteArray &bytes, FlatSet<qint64> *ids);

    static QByteArray toByteArray(const EntityPageList &pages);
    static bool fromByteArray(const QByteArray &bytes, EntityPageList *pages);

    // The password hash is written empty.
    static QByteArray toByteArray(const User &user);
    static bool fromByteArray(const QByteArray &bytes, User *user);

    static QByteArray toByteArray(const Attachment &attachment);
    static bool fromByteArray(const QByteArray &bytes, Attachment *attachment);

    static QByteArray toByteArray(const TextMessage &textMessage);
    static bool fromByteArray(const QByteArray &bytes, TextMessage *textMessage);

    // Every message, with no bound on the size.
    static QByteArray toByteArray(const TextMessageSet &textMessages);
    static bool fromByteArray(const QByteArray &bytes, TextMessageSet *textMessages);

    static QByteArray toByteArray(const UserSessionInfo &userSessionInfo);
    static bool fromByteArray(const QByteArray &bytes, UserSessionInfo *userSessionInfo);

    // Password hashes are written empty.
    static QByteArray toByteArray(const UserSet &users);
    static bool fromByteArray(const QByteArray &bytes, UserSet *users);

    static QByteArray toByteArray(const UserSessionInfoList &userSessionInfos);
    static bool fromByteArray(const QByteArray &bytes, UserSessionInfoList *userSessionInfos);

    static QByteArray toByteArray(const AttachmentSet &attachments);
    static bool fromByteArray(const QByteArray &bytes, AttachmentSet *attachments);

    static QByteArray toByteArray(const RoomSet &rooms);
    static bool fromByteArray(const QByteArray &bytes, RoomSet *rooms);

    static QByteArray toByteArray(const UserToRoomRelationSet &relations);
    static bool fromByteArray(const QByteArray &bytes, UserToRoomRelationSet *relations);

    // The null chart is empty bytes.
    static QByteArray toByteArray(const UsersToRoomsChart &chart);
    static bool fromByteArray(const QByteArray &bytes, UsersToRoomsChart *chart);

    static QByteArray toByteArray(const UserPicture &userPicture);
    static bool fromByteArray(const QByteArray &bytes, UserPicture *userPicture);

    static QByteArray toByteArray(const SvcVideoFrame &frame);
    static bool fromByteArray(const QByteArray &bytes, SvcVideoFrame *frame);

    static QByteArray toByteArray(const QList<UserToImport> &usersToImport);
    static bool fromByteArray(const QByteArray &bytes, QList<UserToImport> *usersToImport);
};

} // namespace client_server_protocol
