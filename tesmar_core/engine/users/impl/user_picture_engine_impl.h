#pragma once

#include "impl/entity_engine_base.h"
#include "users/user_picture_engine.h"

#include <QHash>

class EngineEvent;

namespace engine_impl {

class UserPictureEngineImpl : public EntityEngineBase<UserPictureEngine>
{
    Q_OBJECT

public:
    using EntityEngineBase::EntityEngineBase;

    void setUserPicture(const UserPicture &userPicture) override;
    void setUserPictureImageData(qint64 userId, const QByteArray &imageData,
                                 const UserPictureProperties &properties) override;
    void deleteUserPicture(qint64 userId) override;
    UserPicture userPictureByUserId(qint64 userId) override;
    QByteArray userThumbnail(qint64 userId) override;
    QByteArray usersPicturesChecksumByUsersIds(const FlatSet<qint64> &userIds) override;
    qint64 userPictureLastModifiedUtcMillisByUserId(qint64 userId) override;
    qint64 userPictureCount() override;

signals:
    void engineEvent(const EngineEvent &engineEvent);

private:
    // Whether the user is stored; logs when not.
    bool isUserStored(qint64 userId);

    // User id to the thumbnail's JPEG bytes, empty when the user has no usable picture.
    QHash<qint64, QByteArray> m_thumbnailCache;
};

} // namespace engine_impl
