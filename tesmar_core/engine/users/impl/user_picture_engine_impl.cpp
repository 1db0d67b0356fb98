#include "users/impl/user_picture_engine_impl.h"

#include "dao/user_dao.h"
#include "dao/user_picture_dao.h"
#include "engine.h"
#include "engine_error_texts.h"
#include "events/user_picture_changed_engine_event.h"
#include "events/user_picture_deleted_engine_event.h"
#include "impl/engine_log.h"
#include "storage_cache.h"
#include "users/user_engine.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QImageReader>

namespace engine_impl {

namespace {

constexpr int thumbnailSide = 64;

// The JPEG thumbnail of an image file; empty when the reader cannot decode it or it would
// need more memory than the reader's allocation limit.
QByteArray thumbnailOf(const QByteArray &imageData)
{
    QBuffer input;
    input.setData(imageData);
    input.open(QIODevice::ReadOnly);
    QImageReader reader(&input);
    const QImage image = reader.read();
    if (image.isNull())
        return QByteArray();
    const QImage scaled =
        image.scaled(thumbnailSide, thumbnailSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer output(&jpeg);
    output.open(QIODevice::WriteOnly);
    scaled.save(&output, "JPEG", -1);
    return jpeg;
}

} // namespace

bool UserPictureEngineImpl::isUserStored(qint64 userId)
{
    if (m_storageCache->userDao()->findUserByUserId(userId).isNull()) {
        logCritical() << userNotFoundErrorText(userId);
        return false;
    }
    return true;
}

void UserPictureEngineImpl::setUserPicture(const UserPicture &userPicture)
{
    m_thumbnailCache.remove(userPicture.userId());
    if (!isUserStored(userPicture.userId()))
        return;
    m_storageCache->userPictureDao()->insertOrReplaceUserPicture(userPicture);
    emit engineEvent(UserPictureChangedEngineEvent(userPicture.userId()));
}

void UserPictureEngineImpl::setUserPictureImageData(qint64 userId, const QByteArray &imageData,
                                                    const UserPictureProperties &properties)
{
    m_thumbnailCache.remove(userId);
    if (!isUserStored(userId))
        return;
    const UserPicture stored = userPictureByUserId(userId);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    setUserPicture(UserPicture(userId, imageData, properties,
                               stored.isNull() ? now : stored.createdUtcMillis(), now));
}

void UserPictureEngineImpl::deleteUserPicture(qint64 userId)
{
    m_thumbnailCache.remove(userId);
    m_storageCache->userPictureDao()->deleteUserPictureByUserId(userId);
    emit engineEvent(UserPictureDeletedEngineEvent(userId));
}

UserPicture UserPictureEngineImpl::userPictureByUserId(qint64 userId)
{
    return m_storageCache->userPictureDao()->findUserPictureByUserId(userId);
}

QByteArray UserPictureEngineImpl::userThumbnail(qint64 userId)
{
    const auto cached = m_thumbnailCache.constFind(userId);
    if (cached != m_thumbnailCache.cend())
        return *cached;
    if (m_engine->userEngine()->userById(userId).isNull())
        return QByteArray();
    const UserPicture picture = userPictureByUserId(userId);
    const QByteArray thumbnail = picture.isNull() ? QByteArray() : thumbnailOf(picture.imageData());
    m_thumbnailCache.insert(userId, thumbnail);
    return thumbnail;
}

QByteArray UserPictureEngineImpl::usersPicturesChecksumByUsersIds(const FlatSet<qint64> &userIds)
{
    return m_storageCache->userPictureDao()->usersPicturesChecksumByUsersIds(userIds);
}

qint64 UserPictureEngineImpl::userPictureLastModifiedUtcMillisByUserId(qint64 userId)
{
    return m_storageCache->userPictureDao()->userPictureLastModifiedUtcMillisByUserId(userId);
}

qint64 UserPictureEngineImpl::userPictureCount()
{
    return m_storageCache->userPictureDao()->userPictureCount();
}

} // namespace engine_impl
