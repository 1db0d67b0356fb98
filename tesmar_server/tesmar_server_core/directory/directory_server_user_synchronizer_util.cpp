/*
 * Turns one directory entry into a local user and picture. sync() validates the name, then writes
 * the user, then the picture, which needs the id of the stored user. Values pass through the field
 * mapping, read afresh from the options, and both write steps compare with what is stored first,
 * so unchanged data causes no write.
 */
#include "directory/directory_server_user_synchronizer_util.h"

#include "engine.h"
#include "logging/log_level_gate.h"
#include "server_properties/server_property_engine.h"
#include "users/user_engine.h"
#include "users/user_picture_engine.h"
#include "validators/user_name_input_validator.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>

namespace {

DirectoryFieldMapping fieldMappingOf(Engine *engine)
{
    return engine->serverPropertyEngine()->directoryServerOptions().fieldMapping();
}

// ISO 8601, then RFC 2822, then the leading "yyyyMMdd" of generalized time.
QDate dateFromDirectoryValue(const QByteArray &value)
{
    const QString text = QString::fromUtf8(value);
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, Qt::RFC2822Date);
    // For "19850412083000Z" the first two formats fail and "19850412" gives 12 April 1985.
    if (!date.isValid())
        date = QDate::fromString(QString::fromUtf8(value.left(8)), QStringLiteral("yyyyMMdd"));
    // Invalid when no format fits, also for an empty value; the caller passes that on, which
    // replaces an earlier date.
    return date;
}

} // namespace

DirectoryServerUserSynchronizerUtil::DirectoryServerUserSynchronizerUtil(
    Engine *engine, const QString &userName, const QString &passwordHash,
    const QList<LdapAttribute> &attributes)
    : m_engine(engine)
    , m_userName(userName.toLower())
    , m_passwordHash(passwordHash)
    , m_attributes(attributes)
{
}

bool DirectoryServerUserSynchronizerUtil::sync()
{
    // Checked before either write, so a refused name leaves both the user and the picture as they
    // were.
    if (!UserNameInputValidator().validate(m_userName).isValid()) {
        qWarning() << "Can't synchronize User from Directory Server due to unsupported Tesmar "
                      "user name (validation failure), userName: "
                   << m_userName;
        return false;
    }
    createOrUpdateUser();
    syncUserPicture();
    return true;
}

LdapAttribute DirectoryServerUserSynchronizerUtil::attributeByName(const QString &name) const
{
    for (const LdapAttribute &attribute : m_attributes) {
        if (attribute.type() == name)
            return attribute;
    }
    return LdapAttribute();
}

QByteArray DirectoryServerUserSynchronizerUtil::firstValue(const QString &attributeName) const
{
    const QList<LdapValue> values = attributeByName(attributeName).values();
    return values.isEmpty() ? QByteArray() : values.first().toByteArray();
}

QStringList DirectoryServerUserSynchronizerUtil::attributesToRequest(Engine *engine)
{
    const DirectoryServerOptions options = engine->serverPropertyEngine()->directoryServerOptions();
    QStringList names{options.attrNameForUserAuth()};
    // Unmapped keys have an empty name and are left out, so the search asks for just what the
    // mapping can use.
    for (const UserPropertyKey key : UserPropertyKey::allValues()) {
        const QString name = options.fieldMapping().attributeName(key);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

UserProperties DirectoryServerUserSynchronizerUtil::buildUserProperties() const
{
    return propertiesFrom(m_engine->userEngine()->userByName(m_userName).properties());
}

// Overlays the mapped attributes on start. An unmapped key leaves its property alone, while a
// mapped one is overwritten even when the entry lacks the attribute: the text is then empty.
// Mapping the last name but not the job title thus keeps a job title set locally.
UserProperties
DirectoryServerUserSynchronizerUtil::propertiesFrom(const UserProperties &start) const
{
    UserProperties properties = start;
    const DirectoryFieldMapping mapping = fieldMappingOf(m_engine);
    for (const UserPropertyKey key : UserPropertyKey::allValues()) {
        const QString name = mapping.attributeName(key);
        if (name.isEmpty())
            continue;
        const QString text = QString::fromUtf8(firstValue(name));
        switch (key.value()) {
        case UserPropertyKey::Title:
            properties.setTitle(text);
            break;
        case UserPropertyKey::FirstName:
            properties.setFirstName(text);
            break;
        case UserPropertyKey::MiddleName:
            properties.setMiddleName(text);
            break;
        case UserPropertyKey::LastName:
            properties.setLastName(text);
            break;
        case UserPropertyKey::Nickname:
            properties.setNickname(text);
            break;
        case UserPropertyKey::DateOfBirth:
            properties.setDateOfBirth(dateFromDirectoryValue(firstValue(name)));
            break;
        case UserPropertyKey::JobTitle:
            properties.setJobTitle(text);
            break;
        case UserPropertyKey::JobDepartment:
            properties.setJobDepartment(text);
            break;
        case UserPropertyKey::JobDescription:
            properties.setJobDescription(text);
            break;
        case UserPropertyKey::PhoneNumbers:
            properties.setPhoneNumbers(attributeByName(name).stringValues());
            break;
        // Takes the first value only; phone numbers, profile URLs and postal addresses take the
        // whole list.
        case UserPropertyKey::EmailAddresses:
            properties.setEmailAddress(text);
            break;
        case UserPropertyKey::SocialProfileUrls:
            properties.setSocialProfileUrls(attributeByName(name).stringValues());
            break;
        case UserPropertyKey::PostalAddresses:
            properties.setPostalAddresses(attributeByName(name).stringValues());
            break;
        default:
            // The picture has a step of its own; the flags and permissions are not mapped.
            break;
        }
    }
    return properties;
}

// Creates the user or rewrites the stored one under its id. The caller chooses the password hash:
// for an existing user, passing the stored hash keeps the password.
void DirectoryServerUserSynchronizerUtil::createOrUpdateUser()
{
    UserEngine *users = m_engine->userEngine();
    const User stored = users->userByName(m_userName);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (stored.isNull()) {
        KELVO_INFO() << "Creating User from Directory Server, userName: " << m_userName;
        UserProperties properties = propertiesFrom(UserProperties());
        // Set on creation alone. An existing user keeps the flag it had, so a local user of the
        // same name is updated but not marked as coming from the directory.
        properties.setIsUserFromDirectoryServer(true);
        users->createUser(User(users->generateUserId(), m_userName, m_passwordHash,
                               UserStatus::Active, false, properties, now, now));
        return;
    }
    const UserProperties properties = propertiesFrom(stored.properties());
    // An update would change the modification time and raise an event even with equal data, so
    // equal data ends here.
    if (stored.passwordHash() == m_passwordHash && stored.properties() == properties)
        return;
    // Status and admin right come from the stored user: one suspended earlier stays suspended when
    // its entry returns.
    users->updateUser(User(stored.userId(), stored.userName(), m_passwordHash, stored.status(),
                           stored.isAdmin(), properties, stored.createdUtcMillis(), now));
}

void DirectoryServerUserSynchronizerUtil::syncUserPicture()
{
    // An unmapped picture leaves the stored one alone; a mapped but empty one removes it.
    const QString name = fieldMappingOf(m_engine).attributeName(UserPropertyKey::UserAvatar);
    if (name.isEmpty())
        return;
    // Read back after createOrUpdateUser(), as a new user's id exists only from then on.
    const User user = m_engine->userEngine()->userByName(m_userName);
    if (user.isNull())
        return;
    UserPictureEngine *pictures = m_engine->userPictureEngine();
    const QByteArray imageData = firstValue(name);
    const UserPicture stored = pictures->userPictureByUserId(user.userId());
    if (imageData.isEmpty()) {
        // Deleting a picture that is not there would still be announced to every client.
        if (!stored.isNull())
            pictures->deleteUserPicture(user.userId());
        return;
    }
    // Byte-equal images are not written again, so repeated runs leave the stored record and its
    // times untouched.
    if (!stored.isNull() && stored.imageData() == imageData)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    pictures->setUserPicture(
        UserPicture(user.userId(), imageData, UserPictureProperties(), now, now));
}
