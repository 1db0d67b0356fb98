#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"
#include "messages/shapes/own_status_field.h"
#include "records/user_picture.h"
#include "util/enum_table.h"

#include <QString>

namespace client_server_protocol {

#define TESMAR_USER_PICTURE_RESPONSE_STATUSES(X)                                                   \
    X(StatusNotFound, 0)                                                                           \
    X(StatusNotModified, 1)                                                                        \
    X(CreatedOrUpdated, 2)

// The status of a UserPictureResponse, named UserPictureResponse::Status there.
enum UserPictureResponseStatus : qint8 {
    TESMAR_USER_PICTURE_RESPONSE_STATUSES(KELVO_ENUM_ENUMERATOR)
};

// The answer to UserPictureRequest: whether the user has a picture, whether the client's copy is
// current, and otherwise the picture. Its arguments are never compressed.
class UserPictureResponse final
    : public FieldListMessage<
          UserPictureResponse, NetworkMessageType::UserPictureResponse,
          MessageShape::response().withRequestIdShown().withErrorShown(),
          OwnStatusField<UserPictureResponse, UserPictureResponseStatus, "displayName(m_status)",
                         UserPictureResponseStatus::StatusNotModified>,
          MessageField<qint64, "m_userId">, NestedField<UserPicture, "m_userPicture.toString()">>
{
public:
    using Status = UserPictureResponseStatus;
    using enum UserPictureResponseStatus;

    using FieldListMessage::FieldListMessage;

    static UserPictureResponse fromArgs(const ArgList &args)
    {
        return FieldListMessage::fromArgs(args, KELVO_LOG_HERE);
    }

    // A number outside the list is logged and gives StatusNotModified.
    static Status castToStatus(int statusValue);
    static QString displayName(Status status);

    Status status() const { return field<0>(); }
    qint64 userId() const { return field<1>(); }
    const UserPicture &userPicture() const { return field<2>(); }
};

} // namespace client_server_protocol
